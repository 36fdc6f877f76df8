#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/MsgBraveTask.h"
#include "data/team/MsgMyBraveTask.h"

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The board (type 0) or the player's own brave tasks (any other type), "0" or records
// joined by "|".
class BraveTaskQueryAck : public SCNetMsgBaseAck {
 public:
  BraveTaskQueryAck() { SetTag("sBraveTaskQuery"); }

  std::int32_t type = 0;
  std::string info;

  // Each list parsed whole; a malformed record fails the line.
  std::vector<MsgBraveTask> GetMsgBraveTaskList() const;
  std::vector<MsgMyBraveTask> GetMsgMyBraveTaskList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    type = IntAt(parts, 0);
    info = TextAt(parts, 1);
  }
};

}  // namespace varnos::Message
