#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A released brave task: the row the server created and its release time (server seconds).
class ReleaseTaskAck : public SCNetMsgBaseAck {
 public:
  ReleaseTaskAck() { SetTag("sReleaseTask"); }

  std::int32_t taskConfig = 0;
  std::int64_t releaseTime = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    taskConfig = IntAt(parts, 0);
    releaseTime = LongAt(parts, 1);
  }
};

}  // namespace varnos::Message
