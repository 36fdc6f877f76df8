#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks the server to verify a store transaction: its id and the store's receipt (a secret,
// masked in every log line).
class RechargeReq : public CSNetMsgBaseReq {
 public:
  RechargeReq() { SetTag("cRecharge"); }

  std::string id;
  std::string zhengsu;

  std::string Serialize() const override { return SerializeFields(id, zhengsu); }
};

}  // namespace varnos::Message
