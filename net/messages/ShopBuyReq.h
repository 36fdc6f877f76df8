#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Buys a count of one shop item of a shop.
class ShopBuyReq : public CSNetMsgBaseReq {
 public:
  ShopBuyReq() { SetTag("cShopBuy"); }

  std::int32_t shopID = 0;
  std::int32_t configID = 0;
  std::int32_t count = 0;

  std::string Serialize() const override { return SerializeFields(shopID, configID, count); }
};

}  // namespace varnos::Message
