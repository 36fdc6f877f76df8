#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Claims the award of a finished achievement.
class AchievementAwardReq : public CSNetMsgBaseReq {
 public:
  explicit AchievementAwardReq(std::int32_t configidValue) : configid(configidValue) {
    SetTag("cAchievementAward");
  }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
