/*
 * Parses the stored achievement text on demand; the 1 is info's place in the line.
 */
#include "net/messages/LoadAchievementAck.h"

#include "net/messages/RecordFields.h"

namespace varnos::Message {

std::vector<MsgAchievement> LoadAchievementAck::GetMsgAchievementList() const {
  return RecordFields::ListAt<MsgAchievement>(info, 1, "|", "an achievement list");
}

}  // namespace varnos::Message
