#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/ItemRows.h"
#include "data/tables/WeaponType.h"
#include "data/team/BagPlace.h"
#include "data/team/IComonIconInfo.h"
#include "data/team/ItemQualityType.h"
#include "data/team/ItemSubType.h"
#include "data/team/MsgItem.h"
#include "platform/base/Color.h"

namespace varnos {

class ShopItemData;

// An item over its row of the item table: an item of the player's bag, built from the server's
// record and kept by the bag manager (which overwrites its fields in place, so holders see the
// change), or an item that is only shown (a reward, a shop row, a crafting result). Rows of the
// equipment kinds give an EquipItemInfo. Main thread only.
class ItemInfo : public IComonIconInfo, public std::enable_shared_from_this<ItemInfo> {
 public:
  // Holds the row; never built without one.
  explicit ItemInfo(std::shared_ptr<const BagItemData> row) : mItemData(std::move(row)) {}

  // The item of a row id with id 0 and count 0 (equipment for the equipment kinds), or nullptr
  // (logged) without a row.
  static std::shared_ptr<ItemInfo> NewItemInfo(std::int32_t configID);
  // The same with a count.
  static std::shared_ptr<ItemInfo> NewItemInfo(std::int32_t configID, std::int32_t count);
  // The bag item of a server record: id, count, place, socket list and lock copied.
  static std::shared_ptr<ItemInfo> NewItemInfo(const MsgItem& record);
  // What a shop row sells, with the row's count.
  static std::shared_ptr<ItemInfo> NewItemInfo(const ShopItemData& shopRow);

  std::int64_t id = 0;
  bool hasLock = false;
  std::int32_t mCount = 0;
  BagPlace mBagPlace = BagPlace::bag;
  // The server record's socket list (property ids a rune carries); absent until given.
  std::optional<std::vector<std::int32_t>> slotProperty;

  std::int32_t configId() const { return mItemData->id; }
  const BagItemData& bagItemData() const { return *mItemData; }
  ItemSubType itemSubType() const { return static_cast<ItemSubType>(mItemData->itemType); }
  WeaponType weaponType() const { return static_cast<WeaponType>(mItemData->weaponType); }
  engine::Color qualityColor() const;
  BagPlace bagPlace() const { return mBagPlace; }
  void set_bagPlace(BagPlace place) { mBagPlace = place; }
  void set_count(std::int32_t value) { mCount = value; }
  // An item used on the map in combat (kinds above 100).
  bool isSceneItem() const { return mItemData->itemType > 100; }
  std::int32_t costMp() const { return mItemData->protectCostMp; }
  std::int32_t addCostMp() const { return mItemData->protectAddCostMp; }
  // The mana a use costs now: on an endless map with an added cost, the uses on this map times
  // the added cost plus 1; elsewhere the cost less the stage-3 bonus of the item's recipe for
  // weapon kind 100.
  std::int32_t realCostMp() const;
  std::int32_t mapUseLimit() const { return mItemData->protectMapUseLimit; }
  std::int32_t itemValue() const;

  ComonIconInfoType commonType() const override { return ComonIconInfoType::item; }
  std::string icon() const override { return mItemData->icon; }
  std::string name() const override;
  std::int32_t quality() const override { return mItemData->quality; }
  std::int32_t count() const override { return mCount; }
  std::string qualityIcon() const override { return "item" + std::to_string(quality()); }
  // The row's text; a crafted item is described by its recipe.
  virtual std::string des() const;

  // The vitality item whose value and text the technology bonus raises.
  static constexpr std::int32_t kVpItemId = 40116;

 protected:
  std::shared_ptr<const BagItemData> mItemData;
};

}  // namespace varnos
