#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server's verdict on a billing purchase (1: verified).
class BillingPayAwardAck : public SCNetMsgBaseAck {
 public:
  BillingPayAwardAck() { SetTag("sGooglePayAward"); }

  std::int32_t status = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { status = IntAt(parts, 0); }
};

}  // namespace varnos::Message
