#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Wears a title (type 0) or takes the worn one off (type 1).
class TitleUseReq : public CSNetMsgBaseReq {
 public:
  TitleUseReq(std::int32_t configidValue, std::int32_t typeValue)
      : configid(configidValue), type(typeValue) {
    SetTag("cTitleUse");
  }

  std::int32_t configid = 0;
  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(configid, type); }
};

}  // namespace varnos::Message
