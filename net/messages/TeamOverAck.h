#pragma once

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The player's team run ended.
class TeamOverAck : public SCNetMsgBaseAck {
 public:
  TeamOverAck() { SetTag("sTeamOver"); }

 protected:
  void OnDeserialize(const std::vector<std::string>&) override {}
};

}  // namespace varnos::Message
