#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// An accepted task was handed in and is gone, by its instance id.
class TaskFinishAck : public SCNetMsgBaseAck {
 public:
  TaskFinishAck() { SetTag("sTaskFinish"); }

  std::int64_t task = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { task = LongAt(parts, 0); }
};

}  // namespace varnos::Message
