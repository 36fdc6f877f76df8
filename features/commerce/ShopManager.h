#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/save/IGameData.h"
#include "features/commerce/SellItemInfo.h"
#include "features/commerce/ShopItemInfo.h"
#include "net/messages/MsgSellItem.h"
#include "net/messages/MsgShopItem.h"
#include "platform/base/Delegate.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// The shops as the server last listed them: the items of the shop last queried with the time
// its window counts down to, and the items of the sell shop last queried with the seconds left
// until its prices change (counted from their arrival, in real time). The server owns the
// stock; the client lowers a stock only by an acknowledged purchase. One of the per-connection
// managers. Main thread only.
class ShopManager : public IGameData {
 public:
  static constexpr const char* kFullName = "ShopManager";
  static constexpr int kRegistrationOrder = 3;

  static ShopManager* Instance() {
    ShopManager* const* found = instance_.find();
    return found ? *found : nullptr;
  }
  static void Register();

  ~ShopManager() override;

  engine::Action<> actionShopUpdate;
  engine::Action<std::int32_t> actionBuyShopItem;
  engine::Action<> actionSellUpdate;

  std::vector<std::shared_ptr<ShopItemInfo>> mListShopItem;
  std::vector<std::shared_ptr<SellItemInfo>> mListSellItemInfo;
  std::int64_t lastRefreshTime = 0;
  std::int32_t mSellLeftTime = 0;
  float mSellTempTime = 0;

  void Init() override;
  void Clear() override;

  // The items with stock left, in list order.
  std::vector<std::shared_ptr<ShopItemInfo>> GetShopItems() const;
  void UpdateShop(const std::vector<MsgShopItem>& list, std::int64_t lastTime);
  // Lowers the stock of every item of the row (the shop is not compared).
  void OnBuyItemSuccess(std::int32_t shop, std::int32_t config, std::int32_t count);
  void UpdateSell(const std::vector<MsgSellItem>& list, std::int32_t leftTime);
  std::vector<std::shared_ptr<SellItemInfo>>& GetSellItems() { return mListSellItemInfo; }
  // Seconds until the sell prices change, never negative.
  std::int32_t sellCd() const;

 private:
  static inline engine::PerRuntime<ShopManager*> instance_;
};

}  // namespace varnos
