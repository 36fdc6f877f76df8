#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Hands the billing plug-in's signed purchase to the server: the pay key, the signed data
// and its signature, in this order (all masked in every log line).
class BillingPayAwardReq : public CSNetMsgBaseReq {
 public:
  BillingPayAwardReq() { SetTag("cGooglePayAward"); }

  std::string payKey;
  std::string signData;
  std::string sign;

  std::string Serialize() const override { return SerializeFields(payKey, signData, sign); }
};

}  // namespace varnos::Message
