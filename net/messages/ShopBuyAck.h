#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/SCNetMsgBaseAck.h"

namespace varnos::Message {

// A purchase the server made: the shop (not read), the shop-item row and the count bought.
class ShopBuyAck : public SCNetMsgBaseAck {
 public:
  ShopBuyAck() { SetTag("sShopBuy"); }

  std::int32_t shopID = 0;
  std::int32_t configID = 0;
  std::int32_t count = 0;

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    shopID = IntAt(parts, 0);
    configID = IntAt(parts, 1);
    count = IntAt(parts, 2);
  }
};

}  // namespace varnos::Message
