#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Sells a count of one item to a sell shop.
class ShopSellReq : public CSNetMsgBaseReq {
 public:
  ShopSellReq() { SetTag("cShopSell"); }

  std::int32_t shopID = 0;
  std::int32_t configID = 0;
  std::int32_t count = 0;

  std::string Serialize() const override { return SerializeFields(shopID, configID, count); }
};

}  // namespace varnos::Message
