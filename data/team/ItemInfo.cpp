/*
 * Builds items from table rows and works out the numbers and texts that depend on live game state.
 * The factories that take a count, a server record or a shop row all go through the one taking a
 * row id, which picks the class from the row's kind, and then fill in their own fields. Costs,
 * values and descriptions are computed on each call from the row, the current map, the learned
 * technologies and the item's recipe, so a change in those shows on the next read.
 */
#include "data/team/ItemInfo.h"

#include <cctype>

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/tables/CommerceRows.h"
#include "data/team/CombinInfo.h"
#include "data/team/ConfigRow.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/IMapItemCounts.h"
#include "data/team/ITechnology.h"
#include "data/team/IntWrap.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"

namespace varnos {

namespace {

// The technology whose bonus raises the vitality item.
constexpr std::int32_t kVpItemTechnology = 13;
// Items of this weapon kind cost less from their recipe's third stage on.
constexpr std::int32_t kRecipeCostWeaponType = 100;
constexpr std::int32_t kCostStage = 3;

// The bonus added to the number right after the text's first "]"; unchanged without either.
std::string AddVpBonus(std::string text) {
  // With a bonus of 5, "[00ff00]25[-]" becomes "[00ff00]30[-]": the digits start right after the
  // first "]" and end at the next "[".
  std::int32_t bonus = ITechnology::NumById(kVpItemTechnology);
  std::size_t close = text.find(']');
  if (bonus == 0 || close == std::string::npos) return text;
  std::size_t start = close + 1, end = start;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  // No digit after the bracket leaves the text alone. The limit of nine digits keeps the parsed
  // number within 32 bits; a longer run is left as written.
  if (end == start || end - start > 9) return text;
  std::int64_t value = std::stoll(text.substr(start, end - start)) + bonus;
  return text.substr(0, start) + std::to_string(WrapToInt32(value)) + text.substr(end);
}

}  // namespace

std::shared_ptr<ItemInfo> ItemInfo::NewItemInfo(std::int32_t configID) {
  auto row = ConfigRow<BagItemData>(configID);
  if (!row) {
    Debuger::LogError("Can not find the itemid = " + std::to_string(configID));
    return nullptr;
  }
  // The kind must be tested before the row is moved into the new object, since the pointer is
  // empty afterwards.
  if (GameUtils::IsEquip(static_cast<ItemSubType>(row->itemType)))
    return std::make_shared<EquipItemInfo>(std::move(row));
  return std::make_shared<ItemInfo>(std::move(row));
}

std::shared_ptr<ItemInfo> ItemInfo::NewItemInfo(std::int32_t configID, std::int32_t count) {
  // Checking the row here first gives one log line that carries the count as well; the call below
  // would log only the id.
  if (!ConfigRow<BagItemData>(configID)) {
    Debuger::LogError(std::to_string(configID) +
                      "  _configID con not find the item id = " + std::to_string(count));
    return nullptr;
  }
  auto item = NewItemInfo(configID);
  if (item) item->mCount = count;
  return item;
}

std::shared_ptr<ItemInfo> ItemInfo::NewItemInfo(const MsgItem& record) {
  auto item = NewItemInfo(record.configID);
  // The row decides the class, so a record whose id has no row yields no item, and none of its
  // other fields are read.
  if (!item) return nullptr;
  item->id = record.id;
  item->mCount = record.count;
  item->mBagPlace = static_cast<BagPlace>(record.place);
  item->slotProperty = record.slots;
  item->hasLock = record.haslock;
  return item;
}

std::shared_ptr<ItemInfo> ItemInfo::NewItemInfo(const ShopItemData& shopRow) {
  if (!ConfigRow<BagItemData>(shopRow.itemID)) {
    Debuger::LogError(std::to_string(shopRow.id) +
                      "  shopitemid con not find the item id = " + std::to_string(shopRow.itemID));
    return nullptr;
  }
  auto item = NewItemInfo(shopRow.itemID);
  if (item) item->mCount = shopRow.itemCount;
  return item;
}

engine::Color ItemInfo::qualityColor() const { return GameUtils::GetQualityColor(quality()); }

std::string ItemInfo::name() const {
  return LanguageManager::Instance().GetLanguage(mItemData->nameLid);
}

std::int32_t ItemInfo::realCostMp() const {
  TeamManager* team = TeamManager::Instance();
  MapType map = team ? team->nowMapType() : MapType::normal;
  // Three earlier uses with an added cost of 2 give 3 * 2 + 1 = 7, and the first use costs 1. The
  // item's base cost plays no part here; an item without an added cost falls through to it even on
  // an endless map.
  if (map == MapType::endless && addCostMp() > 0)
    return WrapToInt32(std::int64_t{IMapItemCounts::Count(configId())} * addCostMp() + 1);
  std::int32_t reduction = 0;
  if (mItemData->weaponType == kRecipeCostWeaponType) {
    auto recipe = GameUtils::GetCombinInfo(*mItemData);
    // The reduction stays 0 if the recipe is missing, has not reached stage 3 or has no data for
    // that stage. A cost of 30 with a stage value of 5 gives 25.
    if (recipe && recipe->up >= kCostStage) {
      auto stage = recipe->GetCombinUpData(kCostStage);
      reduction = stage ? stage->protectIntParam : 0;
    }
  }
  return WrapToInt32(std::int64_t{costMp()} - reduction);
}

std::int32_t ItemInfo::itemValue() const {
  std::int32_t value = mItemData->itemValue;
  if (configId() == kVpItemId)
    value = WrapToInt32(std::int64_t{value} + ITechnology::NumById(kVpItemTechnology));
  return value;
}

std::string ItemInfo::des() const {
  if (mItemData->protectMatID != 0) {
    // Without a recipe (logged) the item has only its own text.
    if (auto recipe = GameUtils::GetCombinInfo(*mItemData)) {
      // The recipe's text is written for its current level; the upgrade text follows on a new line
      // only from the second stage on.
      std::string text = recipe->GetDes(*mItemData, recipe->level);
      if (recipe->up >= 2) text += "\n" + recipe->GetUpDes();
      return text;
    }
  }
  std::string text = LanguageManager::Instance().GetLanguage(mItemData->desLid);
  return configId() == kVpItemId ? AddVpBonus(std::move(text)) : text;
}

}  // namespace varnos
