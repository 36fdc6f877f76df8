#pragma once

#include <string>
#include <vector>

#include "data/team/MsgTask.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One accepted task, in the "id,configID,count" form.
class TaskAck : public SCNetMsgBaseAck {
 public:
  TaskAck() { SetTag("sTask"); }

  std::string info;

  // The record of `text` ("id,configID,count", empty parts dropped); MsgFieldError when one of
  // the three is missing or no number.
  static MsgTask ParseMsgTask(const std::string& text);
  MsgTask GetMsgTask() const { return ParseMsgTask(info); }

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
