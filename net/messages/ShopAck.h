#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/MsgShopItem.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// A shop's stock: the shop row (not read), its items joined by "|" ("0" for none), the server
// time up to which the shop window counts down (0: no countdown) and a type (1: the stock was
// refreshed). The list is parsed whole, so one bad entry leaves the line unapplied.
class ShopAck : public SCNetMsgBaseAck {
 public:
  ShopAck() { SetTag("sShop"); }

  std::int32_t configID = 0;
  std::string info;
  std::int64_t lastRefreshTime = 0;
  std::int32_t type = 0;

  std::vector<MsgShopItem> GeShopItemList() const { return mListShopItem; }

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configID = IntAt(parts, 0);
    info = TextAt(parts, 1);
    mListShopItem = RecordFields::ListAt<MsgShopItem>(info, 1, "|", "a list of shop items");
    lastRefreshTime = LongAt(parts, 2);
    type = IntAt(parts, 3);
  }

 private:
  std::vector<MsgShopItem> mListShopItem;
};

}  // namespace varnos::Message
