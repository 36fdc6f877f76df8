#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A dreamland item picked up: its configuration id and the count added.
class DreamLandItemAck : public SCNetMsgBaseAck {
 public:
  DreamLandItemAck() { SetTag("sDreamLandItem"); }

  std::int32_t item = 0;
  std::int32_t num = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    item = IntAt(parts, 0);
    num = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
