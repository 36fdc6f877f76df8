#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/CommerceRows.h"
#include "data/team/ItemInfo.h"
#include "net/messages/MsgSellItem.h"

namespace varnos {

// One item a sell shop buys: its sell-item row, the item it names and the price the shop pays
// for one piece now.
class SellItemInfo {
 public:
  SellItemInfo(std::shared_ptr<const SellItemData> row, std::shared_ptr<ItemInfo> item)
      : mSellItemData(std::move(row)), mItem(std::move(item)) {}

  // Nothing (logged) when the row or its item's row is missing.
  static std::shared_ptr<SellItemInfo> NewSellItemInfo(const MsgSellItem& msg);

  std::shared_ptr<const SellItemData> mSellItemData;
  std::shared_ptr<ItemInfo> mItem;
  std::int32_t nowPrice = 0;

  std::int32_t configID() const { return mSellItemData->id; }
  const std::shared_ptr<ItemInfo>& item() const { return mItem; }
  std::int32_t normalPrice() const { return mSellItemData->price; }
  // The change of the price against the normal one, in percent; 0 for a row without a price.
  float priceRate() const;
};

}  // namespace varnos
