#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Reports a map area the hero triggered at a cell, once the client has applied it.
class TileAreaReq : public CSNetMsgBaseReq {
 public:
  TileAreaReq() { SetTag("cTileArea"); }

  std::int32_t areaID = 0;
  std::int32_t xPos = 0;
  std::int32_t yPos = 0;

  std::string Serialize() const override { return SerializeFields(areaID, xPos, yPos); }
};

}  // namespace varnos::Message
