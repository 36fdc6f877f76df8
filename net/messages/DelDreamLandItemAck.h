#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A dreamland item used: its configuration id and the count that remains.
class DelDreamLandItemAck : public SCNetMsgBaseAck {
 public:
  DelDreamLandItemAck() { SetTag("sDelDreamlandItem"); }

  std::int32_t item = 0;
  std::int32_t num = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    item = IntAt(parts, 0);
    num = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
