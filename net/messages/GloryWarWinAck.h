#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The glory war's end: the winner's id and, for the loser, how the war was lost.
class GloryWarWinAck : public SCNetMsgBaseAck {
 public:
  GloryWarWinAck() { SetTag("sGloryWarWin"); }

  std::int64_t winer = 0;
  std::int32_t type = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    winer = LongAt(parts, 0);
    type = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
