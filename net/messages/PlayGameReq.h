#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks to play the mini-game of an NPC's dialog option (the option's row id) with the NPC of a
// cell.
class PlayGameReq : public CSNetMsgBaseReq {
 public:
  PlayGameReq() { SetTag("cPlayGame"); }

  std::int32_t gameID = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::int32_t npcid = 0;

  std::string Serialize() const override { return SerializeFields(gameID, xpos, ypos, npcid); }
};

}  // namespace varnos::Message
