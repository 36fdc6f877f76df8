#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the server's ranking of one rank type.
class RankQueryReq : public CSNetMsgBaseReq {
 public:
  explicit RankQueryReq(std::int32_t _type) : type(_type) { SetTag("cRankQuery"); }

  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(type); }
};

}  // namespace varnos::Message
