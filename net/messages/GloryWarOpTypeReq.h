#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Buys a glory-war operation (a GloryWarOpType value).
class GloryWarOpTypeReq : public CSNetMsgBaseReq {
 public:
  explicit GloryWarOpTypeReq(std::int32_t _type) : type(_type) { SetTag("cGloryWarOpType"); }

  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(type); }
};

}  // namespace varnos::Message
