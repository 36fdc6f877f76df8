#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a resource gathered with a life skill: the row, the object, and for life skill 6 the
// treasure's id.
class LiveSkillReq : public CSNetMsgBaseReq {
 public:
  LiveSkillReq() { SetTag("cLiveSkill"); }

  std::int32_t configid = 0;
  std::int32_t hashid = 0;
  std::int64_t treasureid = 0;

  std::string Serialize() const override { return SerializeFields(configid, hashid, treasureid); }
};

}  // namespace varnos::Message
