#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The progress of one accepted task, by its instance id.
class TaskCountAck : public SCNetMsgBaseAck {
 public:
  TaskCountAck() { SetTag("sTaskCount"); }

  std::int64_t task = 0;
  std::int32_t count = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    task = LongAt(parts, 0);
    count = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
