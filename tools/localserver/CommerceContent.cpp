#include "tools/localserver/CommerceContent.h"

#include <algorithm>

#include "core/base/Parse.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CommerceRows.h"
#include "data/tables/RewardRows.h"
#include "platform/base/Text.h"
#include "platform/io/Bundle.h"

namespace varnos::localserver {
namespace {

std::vector<std::int32_t> Ints(std::string_view text, std::string_view separators) {
  std::vector<std::int32_t> out;
  for (std::string_view part : engine::Split(text, separators, engine::EmptyFields::Drop))
    if (auto v = Parse::Int32(part)) out.push_back(*v);
  return out;
}

}  // namespace

CommerceContent CommerceContent::Build(engine::Bundle& config) {
  CommerceContent c;
  if (auto rows = LoaderManager::ReadTable<PurchaseTable>(config, &PurchaseData::id))
    for (const PurchaseData& r : rows->itemList)
      c.products_.push_back({r.id, r.purchaseID, r.money});
  if (auto rows = LoaderManager::ReadTable<ShopTable>(config, &ShopData::id))
    for (const ShopData& r : rows->itemList)
      c.shops_.emplace(r.id, Shop{Ints(r.items, ","), r.canRefresh > 0, r.refreshItemID});
  if (auto rows = LoaderManager::ReadTable<ShopItemTable>(config, &ShopItemData::id))
    for (const ShopItemData& r : rows->itemList)
      c.shopItems_.emplace(r.id, ShopItem{r.itemID, r.itemCount, r.priceType, r.price});
  if (auto rows = LoaderManager::ReadTable<SellTable>(config, &SellData::id))
    for (const SellData& r : rows->itemList) c.sellTax_.emplace(r.id, r.tax);
  if (auto rows = LoaderManager::ReadTable<SellItemTable>(config, &SellItemData::id))
    for (const SellItemData& r : rows->itemList) c.sellItems_.push_back({r.id, r.itemid, r.price});
  std::unordered_map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> rewardItems;
  if (auto rows = LoaderManager::ReadTable<RewardItemTable>(config, &RewardItemData::id))
    for (const RewardItemData& r : rows->itemList)
      for (std::string_view entry : engine::Split(r.itemId, ";", engine::EmptyFields::Drop)) {
        auto pair = Ints(entry, ",");
        if (pair.size() == 2 && pair[1] > 0) rewardItems[r.id].emplace_back(pair[0], pair[1]);
      }
  if (auto rows = LoaderManager::ReadTable<RewardTable>(config, &RewardData::id))
    for (const RewardData& r : rows->itemList) {
      Reward reward{r.gold, r.money, r.exp, {}};
      for (std::int32_t id : Ints(r.itemIds, ","))
        for (const auto& item : rewardItems[id]) reward.items.push_back(item);
      c.rewards_.emplace(r.id, std::move(reward));
    }
  if (auto rows = LoaderManager::ReadTable<RechargeAwardTable>(config, &RechargeAwardData::id))
    for (const RechargeAwardData& r : rows->itemList)
      c.awards_.emplace(r.id, Award{r.money, r.rewardID});
  return c;
}

const CommerceContent::Product* CommerceContent::ProductById(std::int32_t id) const {
  auto it = std::find_if(products_.begin(), products_.end(),
                         [id](const Product& p) { return p.id == id; });
  return it == products_.end() ? nullptr : &*it;
}

const CommerceContent::Product* CommerceContent::ProductByStoreId(
    const std::string& purchaseID) const {
  auto it = std::find_if(products_.begin(), products_.end(),
                         [&purchaseID](const Product& p) { return p.purchaseID == purchaseID; });
  return it == products_.end() ? nullptr : &*it;
}

template <class Map>
static auto FindIn(const Map& map, std::int32_t id) -> const typename Map::mapped_type* {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

const CommerceContent::Shop* CommerceContent::ShopRow(std::int32_t id) const {
  return FindIn(shops_, id);
}
const CommerceContent::ShopItem* CommerceContent::ShopItemRow(std::int32_t id) const {
  return FindIn(shopItems_, id);
}
const std::int32_t* CommerceContent::SellTax(std::int32_t id) const { return FindIn(sellTax_, id); }
const CommerceContent::SellItem* CommerceContent::SellItemRow(std::int32_t id) const {
  auto it = std::find_if(sellItems_.begin(), sellItems_.end(),
                         [id](const SellItem& s) { return s.id == id; });
  return it == sellItems_.end() ? nullptr : &*it;
}
const CommerceContent::Award* CommerceContent::AwardRow(std::int32_t id) const {
  return FindIn(awards_, id);
}
const CommerceContent::Reward* CommerceContent::RewardRow(std::int32_t id) const {
  return FindIn(rewards_, id);
}

}  // namespace varnos::localserver
