#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Asks for the stock of a shop.
class ShopQueryReq : public CSNetMsgBaseReq {
 public:
  ShopQueryReq() { SetTag("cShopQuery"); }

  std::int32_t shopID = 0;

  std::string Serialize() const override { return SerializeFields(shopID); }
};

}  // namespace varnos::Message
