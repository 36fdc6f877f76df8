#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// A combat's result (part of the message set; nothing sends it).
class CombatResultReq : public CSNetMsgBaseReq {
 public:
  CombatResultReq() { SetTag("cCombatResult"); }

  std::int32_t result = 0;
  std::int32_t combatid = 0;
  std::int32_t gameEventID = 0;
  std::int32_t killCount = 0;
  std::int32_t sumSubHp = 0;

  std::string Serialize() const override {
    return SerializeFields(result, combatid, gameEventID, killCount, sumSubHp);
  }
};

}  // namespace varnos::Message
