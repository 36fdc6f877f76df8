#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// The end of a talk contest with an NPC: 1 the player won, 0 lost.
class TalkBurstReslutReq : public CSNetMsgBaseReq {
 public:
  TalkBurstReslutReq() { SetTag("cTalkBurstReslut"); }

  std::int32_t npcid = 0;
  std::int32_t reslut = 0;

  std::string Serialize() const override { return SerializeFields(npcid, reslut); }
};

}  // namespace varnos::Message
