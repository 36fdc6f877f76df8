#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks to be matched for a glory war, from the hero's cell.
class GloryWarJoinReq : public CSNetMsgBaseReq {
 public:
  GloryWarJoinReq(std::int32_t _x, std::int32_t _y) : x(_x), y(_y) { SetTag("cGloryWarJoin"); }

  std::int32_t x = 0;
  std::int32_t y = 0;

  std::string Serialize() const override { return SerializeFields(x, y); }
};

}  // namespace varnos::Message
