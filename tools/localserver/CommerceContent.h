#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Bundle;
}

namespace varnos::localserver {

// What the game server knows of the sample content's shops, sell shops, purchases and recharge
// awards, to check what the client claims. Read once at start; read-only afterwards.
class CommerceContent {
 public:
  struct Product {
    std::int32_t id = 0;
    std::string purchaseID;
    std::int32_t money = 0;
  };
  struct Shop {
    std::vector<std::int32_t> items;
    bool canRefresh = false;
    std::int32_t refreshItemID = 0;
  };
  struct ShopItem {
    std::int32_t itemID = 0;
    std::int32_t itemCount = 0;
    std::int32_t priceType = 0;
    std::int32_t price = 0;
  };
  struct SellItem {
    std::int32_t id = 0;
    std::int32_t itemid = 0;
    std::int32_t price = 0;
  };
  struct Reward {
    std::int32_t gold = 0;
    std::int32_t money = 0;
    std::int32_t exp = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> items;  // item row, count
  };
  struct Award {
    std::int32_t money = 0;
    std::int32_t rewardID = 0;
  };

  static CommerceContent Build(engine::Bundle& config);

  const Product* ProductById(std::int32_t id) const;
  const Product* ProductByStoreId(const std::string& purchaseID) const;
  const Shop* ShopRow(std::int32_t id) const;
  const ShopItem* ShopItemRow(std::int32_t id) const;
  // The sell shop's tax in percent; nothing for an unknown sell shop.
  const std::int32_t* SellTax(std::int32_t id) const;
  const SellItem* SellItemRow(std::int32_t id) const;
  // Every sell item, by row id: every sell shop buys them all.
  const std::vector<SellItem>& SellItems() const { return sellItems_; }
  const Award* AwardRow(std::int32_t id) const;
  const Reward* RewardRow(std::int32_t id) const;

 private:
  std::vector<Product> products_;
  std::unordered_map<std::int32_t, Shop> shops_;
  std::unordered_map<std::int32_t, ShopItem> shopItems_;
  std::unordered_map<std::int32_t, std::int32_t> sellTax_;
  std::vector<SellItem> sellItems_;
  std::unordered_map<std::int32_t, Award> awards_;
  std::unordered_map<std::int32_t, Reward> rewards_;
};

}  // namespace varnos::localserver
