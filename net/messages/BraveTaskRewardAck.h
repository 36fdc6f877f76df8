#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A claimed brave task, by id (the type is not read).
class BraveTaskRewardAck : public SCNetMsgBaseAck {
 public:
  BraveTaskRewardAck() { SetTag("sBraveTaskReward"); }

  std::int64_t id = 0;
  std::int32_t type = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    id = LongAt(parts, 0);
    type = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
