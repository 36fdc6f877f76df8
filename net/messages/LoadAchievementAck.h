#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/MsgAchievement.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Achievements as the server lists them: a main type (not read) and "0" for none, else
// MsgAchievement records joined by "|".
class LoadAchievementAck : public SCNetMsgBaseAck {
 public:
  LoadAchievementAck() { SetTag("sLoadAchievement"); }

  std::int32_t type = 0;
  std::string info;

  // A new list on each call, built whole: a malformed record throws (MsgFieldError) and nothing
  // of the line is applied.
  std::vector<MsgAchievement> GetMsgAchievementList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    type = IntAt(parts, 0);
    info = TextAt(parts, 1);
  }
};

}  // namespace varnos::Message
