#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A game event was finished in play.
class GameEventAck : public SCNetMsgBaseAck {
 public:
  GameEventAck() { SetTag("sGameEvent"); }

  std::int32_t config = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { config = IntAt(parts, 0); }
};

}  // namespace varnos::Message
