#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server to confirm a payment the payment app reported as paid, the tag alone.
class PayAppResultReq : public CSNetMsgBaseReq {
 public:
  PayAppResultReq() { SetTag("cWeChatPayAward"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
