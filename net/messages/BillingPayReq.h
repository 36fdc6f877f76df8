#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server for the pay key of a billing purchase, the tag alone.
class BillingPayReq : public CSNetMsgBaseReq {
 public:
  BillingPayReq() { SetTag("cGooglePay"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
