#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server's opening of a talk contest with the NPC of a cell: the lines offered to the
// player and the random numbers behind the NPC's answers, each a comma-separated list of
// integers. Its handler raises the bus event TalkBurst with the acknowledgement.
class TalkBurstAck : public SCNetMsgBaseAck {
 public:
  TalkBurstAck() { SetTag("sTalkBurst"); }

  std::int32_t npcid = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::string talkBurst;
  std::string param;

  static void OnTalkBurstAck(TalkBurstAck& msg);

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    npcid = IntAt(parts, 0);
    xpos = IntAt(parts, 1);
    ypos = IntAt(parts, 2);
    talkBurst = TextAt(parts, 3);
    param = TextAt(parts, 4);
  }
};

}  // namespace varnos::Message
