#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/tables/CommerceRows.h"

namespace varnos::testing {

// Purchase rows {id, price, money}, named by language ids 6000 + id, sold as "gem.<money>".
inline std::vector<PurchaseData> Products(std::initializer_list<std::array<int, 3>> rows) {
  std::vector<PurchaseData> out;
  for (const auto& [id, price, money] : rows) {
    PurchaseData row;
    row.id = id;
    row.purchaseID = "gem." + std::to_string(money);
    row.price = price;
    row.money = money;
    row.nameLid = 6000 + id;
    out.push_back(row);
  }
  return out;
}

// Shop-item rows {id, item, price type, price, discount}, one piece each.
inline std::vector<ShopItemData> ShopGoods(std::initializer_list<std::array<int, 5>> rows) {
  std::vector<ShopItemData> out;
  for (const auto& [id, item, type, price, discount] : rows) {
    ShopItemData row;
    row.id = id;
    row.itemID = item;
    row.itemCount = 1;
    row.priceType = type;
    row.price = price;
    row.discount = discount;
    out.push_back(row);
  }
  return out;
}

// Sell-item rows {id, item, normal price}.
inline std::vector<SellItemData> SellGoods(std::initializer_list<std::array<int, 3>> rows) {
  std::vector<SellItemData> out;
  for (const auto& [id, item, price] : rows) {
    SellItemData row;
    row.id = id;
    row.itemid = item;
    row.price = price;
    out.push_back(row);
  }
  return out;
}

}  // namespace varnos::testing
