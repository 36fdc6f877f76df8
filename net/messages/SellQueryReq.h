#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the buying prices of a sell shop.
class SellQueryReq : public CSNetMsgBaseReq {
 public:
  SellQueryReq() { SetTag("cSellQuery"); }

  std::int32_t shopID = 0;

  std::string Serialize() const override { return SerializeFields(shopID); }
};

}  // namespace varnos::Message
