#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a destroyed wall of a resource row.
class ResourcesKillReq : public CSNetMsgBaseReq {
 public:
  ResourcesKillReq() { SetTag("cResourcesKill"); }

  std::int32_t configid = 0;
  std::int32_t hashid = 0;

  std::string Serialize() const override { return SerializeFields(configid, hashid); }
};

}  // namespace varnos::Message
