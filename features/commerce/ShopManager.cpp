/*
 * Keeps the latest shop and sell lists and tells subscribers when they change. UpdateShop and
 * UpdateSell replace a whole list, store its time and then raise their action, so handlers read
 * the new state. Between lists, OnBuyItemSuccess lowers the stock in place.
 */
#include "features/commerce/ShopManager.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "platform/objects/Time.h"

namespace varnos {

void ShopManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<ShopManager>(); });
}

ShopManager::~ShopManager() {
  // Another manager may have taken the slot in its own Init; the test keeps this destructor from
  // clearing that one.
  if (Instance() == this) instance_ = nullptr;
}

void ShopManager::Init() { instance_ = this; }

void ShopManager::Clear() {
  mListShopItem.clear();
  mListSellItemInfo.clear();
}

std::vector<std::shared_ptr<ShopItemInfo>> ShopManager::GetShopItems() const {
  std::vector<std::shared_ptr<ShopItemInfo>> out;
  for (const auto& info : mListShopItem)
    if (info->item()->count() > 0) out.push_back(info);
  return out;
}

void ShopManager::UpdateShop(const std::vector<MsgShopItem>& list, std::int64_t lastTime) {
  mListShopItem.clear();
  for (const MsgShopItem& msg : list)
    if (auto info = ShopItemInfo::NewShopItemInfo(msg)) mListShopItem.push_back(std::move(info));
  lastRefreshTime = lastTime;
  actionShopUpdate();
}

void ShopManager::OnBuyItemSuccess(std::int32_t, std::int32_t config, std::int32_t count) {
  for (const auto& info : mListShopItem) {
    if (info->configID() != config) continue;
    // A stock of 3 with 5 bought gives -2, stored as 0; the entry stays listed, but GetShopItems
    // leaves it out.
    const std::int64_t left = std::int64_t{info->item()->count()} - count;
    info->item()->set_count(static_cast<std::int32_t>(std::max<std::int64_t>(left, 0)));
    // Raised inside the loop, so a handler must not change mListShopItem.
    actionBuyShopItem(config);
  }
}

void ShopManager::UpdateSell(const std::vector<MsgSellItem>& list, std::int32_t leftTime) {
  mListSellItemInfo.clear();
  for (const MsgSellItem& msg : list)
    if (auto info = SellItemInfo::NewSellItemInfo(msg))
      mListSellItemInfo.push_back(std::move(info));
  mSellLeftTime = leftTime;
  mSellTempTime = engine::Time::realtimeSinceStartup();
  actionSellUpdate();
}

std::int32_t ShopManager::sellCd() const {
  // Whole seconds: 90 left with 12.7 passed gives 78.
  const auto passed =
      static_cast<std::int64_t>(engine::Time::realtimeSinceStartup() - mSellTempTime);
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, mSellLeftTime - passed));
}

}  // namespace varnos
