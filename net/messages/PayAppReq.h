#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server for the payment app's pay parameters of a purchase-table row.
class PayAppReq : public CSNetMsgBaseReq {
 public:
  PayAppReq() { SetTag("cWeChatPay"); }

  std::int32_t config = 0;

  std::string Serialize() const override { return SerializeFields(config); }
};

}  // namespace varnos::Message
