#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks to start a talk contest with the NPC of a cell.
class TalkBurstReq : public CSNetMsgBaseReq {
 public:
  TalkBurstReq() { SetTag("cTalkBurst"); }

  std::int32_t npcid = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;

  std::string Serialize() const override { return SerializeFields(npcid, xpos, ypos); }
};

}  // namespace varnos::Message
