#pragma once

#include <cstdint>
#include <string>

#include "net/transport/CSNetMsgBaseReq.h"

namespace varnos::Message {

// Refreshes a shop's stock with a refresh item.
class ShopRefreshReq : public CSNetMsgBaseReq {
 public:
  ShopRefreshReq() { SetTag("cShopRefresh"); }

  std::int32_t shopID = 0;

  std::string Serialize() const override { return SerializeFields(shopID); }
};

}  // namespace varnos::Message
