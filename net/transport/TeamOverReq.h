#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Ends the player's team run (every formation partner dead, or the player gave up).
class TeamOverReq : public CSNetMsgBaseReq {
 public:
  TeamOverReq() { SetTag("cTeamOver"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
