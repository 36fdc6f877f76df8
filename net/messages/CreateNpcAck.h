#pragma once

#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The NPCs the server made on the map: MsgNpc records joined by "|".
class CreateNpcAck : public SCNetMsgBaseAck {
 public:
  CreateNpcAck() { SetTag("sCreateNpc"); }

  std::string npcInfo;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { npcInfo = TextAt(parts, 0); }
};

}  // namespace varnos::Message
