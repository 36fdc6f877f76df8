#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// One challenge reported: one MsgChallenge record, applied by its handler.
class ChallengeAck : public SCNetMsgBaseAck {
 public:
  ChallengeAck() { SetTag("sChallenge"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
