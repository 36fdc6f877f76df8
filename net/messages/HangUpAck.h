#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The running hang-up spots: three row ids, 0 for an empty place.
class HangUpAck : public SCNetMsgBaseAck {
 public:
  HangUpAck() { SetTag("sHangUp"); }

  std::int32_t config1 = 0;
  std::int32_t config2 = 0;
  std::int32_t config3 = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    config1 = IntAt(parts, 0);
    config2 = IntAt(parts, 1);
    config3 = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
