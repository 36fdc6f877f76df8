#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The player's glory-war statistics: points, fights, wins, the longest and the current win
// streak.
class GloryWarAck : public SCNetMsgBaseAck {
 public:
  GloryWarAck() { SetTag("sGloryWar"); }

  std::int32_t point = 0;
  std::int32_t sumcount = 0;
  std::int32_t wincount = 0;
  std::int32_t maxlianshencount = 0;
  std::int32_t nowlianshencount = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    point = IntAt(parts, 0);
    sumcount = IntAt(parts, 1);
    wincount = IntAt(parts, 2);
    maxlianshencount = IntAt(parts, 3);
    nowlianshencount = IntAt(parts, 4);
  }
};

}  // namespace varnos::Message
