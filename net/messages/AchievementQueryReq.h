#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the achievements of one main type (an AchievementMainType value).
class AchievementQueryReq : public CSNetMsgBaseReq {
 public:
  explicit AchievementQueryReq(std::int32_t typeValue) : type(typeValue) {
    SetTag("cAchievementQuery");
  }

  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(type); }
};

}  // namespace varnos::Message
