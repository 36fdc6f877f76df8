/*
 * Splits a comma-joined task record and reads its three numbers by position.
 */
#include "net/messages/TaskAck.h"

namespace varnos::Message {

MsgTask TaskAck::ParseMsgTask(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    // Dropping empty parts moves later ones forward: "5,,3" gives 3 as configID and no count,
    // which fails.
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  MsgTask task;
  task.id = LongAt(parts, 0);
  task.configID = IntAt(parts, 1);
  task.count = IntAt(parts, 2);
  return task;
}

}  // namespace varnos::Message
