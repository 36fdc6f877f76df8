#pragma once

#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the total recharged and the recharge awards claimed, the tag alone.
class QueryRechargeAwardReq : public CSNetMsgBaseReq {
 public:
  QueryRechargeAwardReq() { SetTag("cQueryRecharge"); }

  std::string Serialize() const override { return tag; }
};

}  // namespace varnos::Message
