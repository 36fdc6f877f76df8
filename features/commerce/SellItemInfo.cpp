/*
 * Builds a sell entry from the server's message and reckons how far its price has moved from the
 * normal one.
 */
#include "features/commerce/SellItemInfo.h"

#include "data/team/ConfigRow.h"
#include "platform/base/Log.h"

namespace varnos {

std::shared_ptr<SellItemInfo> SellItemInfo::NewSellItemInfo(const MsgSellItem& msg) {
  auto row = ConfigRow<SellItemData>(msg.config);
  if (!row) {
    engine::Log::Error("can not find the SellItemData id = " + std::to_string(msg.config));
    return nullptr;
  }
  std::shared_ptr<ItemInfo> item = ItemInfo::NewItemInfo(row->itemid);
  if (!item) return nullptr;
  // This is only logged and the entry is still built. The row is read here because it is moved
  // from just below.
  if (row->price <= 0)
    engine::Log::Error("SellItemData " + std::to_string(row->id) +
                       " has no normal price; its trend shows no change");
  auto info = std::make_shared<SellItemInfo>(std::move(row), std::move(item));
  info->nowPrice = msg.nowPrice;
  return info;
}

float SellItemInfo::priceRate() const {
  const std::int32_t price = normalPrice();
  // Keeps the division below from a zero divisor. A price of 150 against a normal 200 gives -50 *
  // 100 / 200 = -25.
  if (price <= 0) return 0;
  return static_cast<float>(nowPrice - price) * 100.0f / static_cast<float>(price);
}

}  // namespace varnos
