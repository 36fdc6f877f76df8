#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A recharge award the server handed out.
class RechargeAwardAck : public SCNetMsgBaseAck {
 public:
  RechargeAwardAck() { SetTag("sRechargeAward"); }

  std::int32_t id = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { id = IntAt(parts, 0); }
};

}  // namespace varnos::Message
