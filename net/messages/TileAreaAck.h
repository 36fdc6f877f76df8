#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server recorded a map area triggered at a cell.
class TileAreaAck : public SCNetMsgBaseAck {
 public:
  TileAreaAck() { SetTag("sTileArea"); }

  std::int32_t areaID = 0;
  std::int32_t xPos = 0;
  std::int32_t yPos = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    areaID = IntAt(parts, 0);
    xPos = IntAt(parts, 1);
    yPos = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
