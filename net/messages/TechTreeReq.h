#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Studies the next level of a technology.
class TechTreeReq : public CSNetMsgBaseReq {
 public:
  explicit TechTreeReq(std::int32_t configidValue) : configid(configidValue) {
    SetTag("cTechTree");
  }

  std::int32_t configid = 0;

  std::string Serialize() const override { return SerializeFields(configid); }
};

}  // namespace varnos::Message
