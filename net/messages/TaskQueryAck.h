#pragma once

#include <string>
#include <vector>

#include "data/team/MsgTask.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Every accepted task: "0" for none, else task records joined by "|".
class TaskQueryAck : public SCNetMsgBaseAck {
 public:
  TaskQueryAck() { SetTag("sTaskQuery"); }

  std::string info;

  // A new list parsed from `info`; MsgFieldError for a record that does not parse, so that no
  // record is applied from a bad list.
  std::vector<MsgTask> GetMsgTaskList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
