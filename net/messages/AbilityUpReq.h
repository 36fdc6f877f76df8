#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Levels an ability up (the ability's own id).
class AbilityUpReq : public CSNetMsgBaseReq {
 public:
  explicit AbilityUpReq(std::int64_t _abilityid) : abilityid(_abilityid) { SetTag("cAbilityUp"); }

  std::int64_t abilityid = 0;

  std::string Serialize() const override { return SerializeFields(abilityid); }
};

}  // namespace varnos::Message
