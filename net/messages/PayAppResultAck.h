#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server's confirmation of a payment-app payment (1: confirmed).
class PayAppResultAck : public SCNetMsgBaseAck {
 public:
  PayAppResultAck() { SetTag("sWeChatPayAward"); }

  std::int32_t code = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { code = IntAt(parts, 0); }
};

}  // namespace varnos::Message
