#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// An ability took mana from the hero's partner.
class HurtMpReq : public CSNetMsgBaseReq {
 public:
  HurtMpReq() { SetTag("cAbilityHurtMp"); }

  std::int64_t petid = 0;
  std::int32_t mp = 0;

  std::string Serialize() const override { return SerializeFields(petid, mp); }
};

}  // namespace varnos::Message
