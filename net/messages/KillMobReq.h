#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a killed mob: its row, its scene-object id, and its home key (on a dreamland map the
// server's id of it).
class KillMobReq : public CSNetMsgBaseReq {
 public:
  KillMobReq() { SetTag("cKillMob"); }

  std::int32_t configId = 0;
  std::int32_t hashID = 0;
  std::int64_t oldHashID = 0;

  std::string Serialize() const override { return SerializeFields(configId, hashID, oldHashID); }
};

}  // namespace varnos::Message
