#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the board (type 0) or the player's own brave tasks (1).
class BraveTaskQueryReq : public CSNetMsgBaseReq {
 public:
  explicit BraveTaskQueryReq(std::int32_t type_) : type(type_) { SetTag("cBraveTaskQuery"); }

  std::int32_t type = 0;

  std::string Serialize() const override { return SerializeFields(type); }
};

}  // namespace varnos::Message
