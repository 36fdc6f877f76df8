/*
 * Cuts the task list at each "|" and leaves the pieces to TaskAck::ParseMsgTask.
 */
#include "net/messages/TaskQueryAck.h"

#include "net/messages/TaskAck.h"

namespace varnos::Message {

std::vector<MsgTask> TaskQueryAck::GetMsgTaskList() const {
  std::vector<MsgTask> list;
  if (info == "0") return list;
  for (std::size_t start = 0; start <= info.size();) {
    std::size_t end = info.find('|', start);
    if (end == std::string::npos) end = info.size();
    // An exception from one bad record ends the call, so no partial list is returned.
    if (end > start) list.push_back(TaskAck::ParseMsgTask(info.substr(start, end - start)));
    start = end + 1;
  }
  return list;
}

}  // namespace varnos::Message
