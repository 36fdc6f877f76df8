#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The NPC of that row has a task to give.
class TaskShowNpcAck : public SCNetMsgBaseAck {
 public:
  TaskShowNpcAck() { SetTag("sTaskShowNpc"); }

  std::int32_t config = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { config = IntAt(parts, 0); }
};

}  // namespace varnos::Message
