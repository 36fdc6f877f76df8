#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The game events finished before this login: "0" for none, else ids separated by ",".
class LoadGameEventAck : public SCNetMsgBaseAck {
 public:
  LoadGameEventAck() { SetTag("sLoadGameEvent"); }

  std::string info;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { info = TextAt(parts, 0); }
};

}  // namespace varnos::Message
