#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The pay key the server issued for a billing purchase (a secret, masked in every log line).
class BillingPayAck : public SCNetMsgBaseAck {
 public:
  BillingPayAck() { SetTag("sGooglePay"); }

  std::string payKey;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override { payKey = TextAt(parts, 0); }
};

}  // namespace varnos::Message
