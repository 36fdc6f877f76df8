#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Uses a dreamland item (by its configuration id) on a cell.
class DreamLandUseItemReq : public CSNetMsgBaseReq {
 public:
  DreamLandUseItemReq() { SetTag("cDreamLandUseItem"); }

  std::int32_t config = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;

  std::string Serialize() const override { return SerializeFields(config, xpos, ypos); }
};

}  // namespace varnos::Message
