#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Buys more triple hang-up time.
class BuyHungUpTimeReq : public CSNetMsgBaseReq {
 public:
  BuyHungUpTimeReq() { SetTag("cBuyHungUpTime"); }

  std::string Serialize() const override { return SerializeFields(); }
};

}  // namespace varnos::Message
