#pragma once

#include <string>
#include <vector>

#include "data/team/MsgChallenge.h"
#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The challenges reported after login: "0" for none, else MsgChallenge records joined by
// "|".
class LoadChallengeAck : public SCNetMsgBaseAck {
 public:
  LoadChallengeAck() { SetTag("sLoadChallenge"); }

  std::string info;

  // A new list on each call; a record that does not parse is logged and left out, the others
  // are kept in order.
  std::vector<MsgChallenge> GetChallengeList() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
