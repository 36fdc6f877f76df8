#pragma once

#include <cstdint>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The account's start (milliseconds since 1970-01-01) and its total play time in seconds. Its
// handler raises the bus event GameInfo with the two values.
class GameInfoAck : public SCNetMsgBaseAck {
 public:
  GameInfoAck() { SetTag("sGameInfo"); }

  std::int64_t startTime = 0;
  std::int32_t sumTime = 0;

  static void OnGameInfoAck(GameInfoAck& msg);

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    startTime = LongAt(parts, 0);
    sumTime = IntAt(parts, 1);
  }
};

}  // namespace varnos::Message
