#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a killed NPC, with the same fields as a killed mob.
class KillNpcReq : public CSNetMsgBaseReq {
 public:
  KillNpcReq() { SetTag("cKillNpc"); }

  std::int32_t configId = 0;
  std::int32_t hashID = 0;
  std::int64_t oldHashID = 0;

  std::string Serialize() const override { return SerializeFields(configId, hashID, oldHashID); }
};

}  // namespace varnos::Message
