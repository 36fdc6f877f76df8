#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the endless state of a town.
class QueryEndlessReq : public CSNetMsgBaseReq {
 public:
  QueryEndlessReq() { SetTag("cQueryEndless"); }

  std::int32_t townNumber = 0;

  std::string Serialize() const override { return SerializeFields(townNumber); }
};

}  // namespace varnos::Message
