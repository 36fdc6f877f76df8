#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// A combat's reward (part of the message set; nothing sends it).
class CombatRewardReq : public CSNetMsgBaseReq {
 public:
  CombatRewardReq() { SetTag("cCombatReward"); }

  std::int32_t combatid = 0;

  std::string Serialize() const override { return SerializeFields(combatid); }
};

}  // namespace varnos::Message
