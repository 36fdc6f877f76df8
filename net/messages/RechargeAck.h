#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The server's verdict on a store transaction: its id, the purchase id the server gave it and
// the result (above 0: verified).
class RechargeAck : public SCNetMsgBaseAck {
 public:
  RechargeAck() { SetTag("sRecharge"); }

  std::string transactionid;
  std::string purchaseid;
  std::int32_t result = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    transactionid = TextAt(parts, 0);
    purchaseid = TextAt(parts, 1);
    result = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
