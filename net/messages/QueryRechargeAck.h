#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// The premium currency recharged so far and the recharge awards claimed, their ids joined by
// "," ("0" for none, as every list of the protocol).
class QueryRechargeAck : public SCNetMsgBaseAck {
 public:
  QueryRechargeAck() { SetTag("sQueryRecharge"); }

  std::int32_t sumMoney = 0;
  std::string info;

  // The claimed ids in order; parts that are not numbers are left out (logged).
  std::vector<std::int32_t> GetIds() const;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    sumMoney = IntAt(parts, 0);
    info = TextAt(parts, 1);
  }
};

}  // namespace varnos::Message
