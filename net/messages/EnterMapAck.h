#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server's answer to a map entry: the map row and entry cell, the start flag, the map's
// server-kept sets (used resource keys, removed NPCs and mobs: "," lists, "0" for none; recorded
// areas: "-1" for none; finished map events: "0" for none; item use counts "id,count;...", "0"
// for none) and the map instance id.
class EnterMapAck : public SCNetMsgBaseAck {
 public:
  EnterMapAck() { SetTag("sEnterMap"); }

  std::int32_t mapConfigID = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::int32_t type = 0;
  std::string info;
  std::string npc;
  std::string mob;
  std::string tileArea;
  std::string mapTileArea;
  std::string mapUseLimit;
  std::int64_t mapID = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    mapConfigID = IntAt(parts, 0);
    xpos = IntAt(parts, 1);
    ypos = IntAt(parts, 2);
    type = IntAt(parts, 3);
    info = TextAt(parts, 4);
    npc = TextAt(parts, 5);
    mob = TextAt(parts, 6);
    tileArea = TextAt(parts, 7);
    mapTileArea = TextAt(parts, 8);
    mapUseLimit = TextAt(parts, 9);
    mapID = LongAt(parts, 10);
  }
};

}  // namespace varnos::Message
