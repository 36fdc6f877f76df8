/*
 * Joins a shop item's table row with the item it sells and tells which currency pays for it.
 * priceIcon and GetPlayerValue both go through costType, so the icon and the player's balance
 * concern the same currency.
 */
#include "features/commerce/ShopItemInfo.h"

#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "platform/base/Log.h"

namespace varnos {

std::shared_ptr<ShopItemInfo> ShopItemInfo::NewShopItemInfo(const MsgShopItem& msg) {
  auto row = ConfigRow<ShopItemData>(msg.config);
  if (!row) {
    engine::Log::Error("can not find the ShopItemData id = " + std::to_string(msg.config));
    return nullptr;
  }
  std::shared_ptr<ItemInfo> item = ItemInfo::NewItemInfo(*row);
  if (!item) return nullptr;
  // The count comes from the server's message, not from the table row.
  item->set_count(msg.count);
  return std::make_shared<ShopItemInfo>(std::move(row), std::move(item));
}

PropertyName ShopItemInfo::costType() const {
  switch (static_cast<ShopPriceType>(priceType())) {
    case ShopPriceType::money:
      return PropertyName::money;
    case ShopPriceType::gold:
      return PropertyName::gold;
    case ShopPriceType::rune:
      return PropertyName::rune_point;
    case ShopPriceType::dreamland_score:
      return PropertyName::dreamland_score;
  }
  // Price types not listed above are paid in honor.
  return PropertyName::honor;
}

std::string ShopItemInfo::priceIcon() const { return GameUtils::GetPropertyIcon(costType()); }

std::int32_t ShopItemInfo::GetPlayerValue() const {
  TeamManager* team = TeamManager::Instance();
  return team ? team->GetAttributeValue(costType()) : 0;
}

std::int32_t ShopItemInfo::lackNotice() const {
  switch (static_cast<ShopPriceType>(priceType())) {
    case ShopPriceType::money:
      return 4;
    case ShopPriceType::gold:
      return 3;
    case ShopPriceType::rune:
      return 122;
    case ShopPriceType::dreamland_score:
      return 129;
  }
  // Types that fall through to honor in costType give 0 here, so a new price type needs a case in
  // both switches.
  return 0;
}

}  // namespace varnos
