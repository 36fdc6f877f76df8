#pragma once

#include <cstdint>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server lets an NPC's mini-game start: the dialog option row, the NPC's cell and its id,
// as the request named them. Its handler raises the bus event PlayGame with the
// acknowledgement.
class PlayGameAck : public SCNetMsgBaseAck {
 public:
  PlayGameAck() { SetTag("sPlayGame"); }

  std::int32_t gameID = 0;
  std::int32_t xpos = 0;
  std::int32_t ypos = 0;
  std::int32_t npcid = 0;

  static void OnPlayGameAck(PlayGameAck& msg);

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    gameID = IntAt(parts, 0);
    xpos = IntAt(parts, 1);
    ypos = IntAt(parts, 2);
    npcid = IntAt(parts, 3);
  }
};

}  // namespace varnos::Message
