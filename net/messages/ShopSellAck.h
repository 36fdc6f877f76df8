#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/MsgSellItem.h"
#include "net/messages/RecordFields.h"

namespace varnos::Message {

// A sell shop's buying prices: the sell shop row (not read), its items joined by "|" ("0" for
// none) and the seconds until the prices change. The list is parsed whole.
class ShopSellAck : public SCNetMsgBaseAck {
 public:
  ShopSellAck() { SetTag("sShopSell"); }

  std::int32_t configID = 0;
  std::string info;
  std::int32_t leftTime = 0;

  std::vector<MsgSellItem> GeSellItemList() const { return mListSellItem; }

 protected:
  void OnDeserialize(const std::vector<std::string>& parts) override {
    configID = IntAt(parts, 0);
    info = TextAt(parts, 1);
    mListSellItem = RecordFields::ListAt<MsgSellItem>(info, 1, "|", "a list of sell items");
    leftTime = IntAt(parts, 2);
  }

 private:
  std::vector<MsgSellItem> mListSellItem;
};

}  // namespace varnos::Message
