#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Takes a portal: its row, the map instance, the rounds each side has begun on the map and the
// hero's combat values.
class PortalReq : public CSNetMsgBaseReq {
 public:
  PortalReq() { SetTag("cPortal"); }

  std::int32_t id = 0;
  std::int64_t mapid = 0;
  std::int32_t myround = 0;
  std::int32_t otherround = 0;
  std::int32_t atk = 0;
  std::int32_t def = 0;
  std::int32_t maxhp = 0;
  std::int32_t FireAttack = 0;
  std::int32_t ThunderAttack = 0;
  std::int32_t PoisonAttack = 0;
  std::int32_t IceAttack = 0;
  std::int32_t FireDefense = 0;
  std::int32_t ThunderDefense = 0;
  std::int32_t PoisonDefense = 0;
  std::int32_t IceDefense = 0;

  std::string Serialize() const override {
    return SerializeFields(id, mapid, myround, otherround, atk, def, maxhp, FireAttack,
                           ThunderAttack, PoisonAttack, IceAttack, FireDefense, ThunderDefense,
                           PoisonDefense, IceDefense);
  }
};

}  // namespace varnos::Message
