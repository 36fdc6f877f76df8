#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/CommerceRows.h"
#include "data/team/ItemInfo.h"
#include "data/team/PropertyName.h"
#include "features/commerce/ShopPriceType.h"
#include "net/messages/MsgShopItem.h"

namespace varnos {

// One item a shop offers: its shop-item row and the item it sells, whose count is the stock
// left (not the row's bundle size).
class ShopItemInfo {
 public:
  ShopItemInfo(std::shared_ptr<const ShopItemData> row, std::shared_ptr<ItemInfo> item)
      : mShopItemData(std::move(row)), mItem(std::move(item)) {}

  // Nothing (logged) when the row or its item's row is missing.
  static std::shared_ptr<ShopItemInfo> NewShopItemInfo(const MsgShopItem& msg);

  std::shared_ptr<const ShopItemData> mShopItemData;
  std::shared_ptr<ItemInfo> mItem;

  std::int32_t configID() const { return mShopItemData->id; }
  const std::shared_ptr<ItemInfo>& item() const { return mItem; }
  std::int32_t price() const { return mShopItemData->price; }
  std::int32_t discount() const { return mShopItemData->discount; }
  std::int32_t priceType() const { return mShopItemData->priceType; }
  // The team attribute the price is paid in.
  PropertyName costType() const;
  std::string priceIcon() const;
  // How much of that currency the player holds.
  std::int32_t GetPlayerValue() const;
  // The notice shown when the player holds too little; 0 for a price type without one.
  std::int32_t lackNotice() const;
};

}  // namespace varnos
