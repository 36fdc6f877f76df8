#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The payment app's pay parameters of an order the server made, in wire order (secrets,
// masked in every log line).
class PayAppAck : public SCNetMsgBaseAck {
 public:
  PayAppAck() { SetTag("sWeChatPay"); }

  std::string appId;
  std::string partnerId;
  std::string prepayId;
  std::string packageValue;
  std::string nonceStr;
  std::string timeStamp;
  std::string sign;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    appId = TextAt(parts, 0);
    partnerId = TextAt(parts, 1);
    prepayId = TextAt(parts, 2);
    packageValue = TextAt(parts, 3);
    nonceStr = TextAt(parts, 4);
    timeStamp = TextAt(parts, 5);
    sign = TextAt(parts, 6);
  }
};

}  // namespace varnos::Message
