#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// Another player accepted one of the player's brave tasks (its row id).
class AcceptBraveTaskAck : public SCNetMsgBaseAck {
 public:
  AcceptBraveTaskAck() { SetTag("sAcceptBraveTask"); }

  std::int32_t configid = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { configid = IntAt(parts, 0); }
};

}  // namespace varnos::Message
