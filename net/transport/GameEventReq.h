#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Starts a game event; the server answers "sGameEvent" once it is finished.
class GameEventReq : public CSNetMsgBaseReq {
 public:
  GameEventReq() { SetTag("cGameEvent"); }

  std::int32_t eventID = 0;

  std::string Serialize() const override { return SerializeFields(eventID); }
};

}  // namespace varnos::Message
