#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/OrderedMap.h"
#include "data/tables/ItemRows.h"
#include "data/team/CombinType.h"
#include "data/team/MsgCombin.h"
#include "data/team/ParamType.h"

namespace varnos {

class ItemInfo;

// A crafting recipe's state: its row, level and upgrade stage (from 1), and the making and using
// levels and experience. It is also where combat reads the numbers of the items a recipe makes
// (its level and upgrade-stage rows), and it writes the made item's description from them.
class CombinInfo {
 public:
  // The record over the recipe row at that level and stage, or nullptr (logged) when the row is
  // missing.
  static std::shared_ptr<CombinInfo> NewCombinInfo(std::int32_t configID, std::int32_t level,
                                                   std::int32_t up);
  // The same from a learned recipe, with its making and using numbers.
  static std::shared_ptr<CombinInfo> NewCombinInfo(const MsgCombin& msg);

  CombinInfo(std::shared_ptr<const CombinData> row, std::int32_t startLevel, std::int32_t startUp)
      : mCombinData(std::move(row)), level(startLevel), up(startUp) {}

  std::int32_t configID() const { return mCombinData->id; }
  CombinType combinType() const { return static_cast<CombinType>(mCombinData->combinType); }
  const CombinData& combinData() const { return *mCombinData; }
  std::int32_t groupID() const { return mCombinData->groupID; }
  std::int32_t order() const { return mCombinData->order; }
  const OrderedMap<std::int32_t, std::int32_t>& costMat() const { return mCombinData->costMat; }
  std::int32_t makeAddExp() const { return mCombinData->makeAddExp; }
  std::int32_t useAddExp() const { return mCombinData->useAddExp; }
  std::int32_t exchangePoint() const { return mCombinData->exchangePoint; }

  // The made item, built on first use; nullptr (logged) without its item row.
  const std::shared_ptr<ItemInfo>& itemInfo();

  // The level row levelIDs * 1000 + level, or nullptr.
  std::shared_ptr<const CombinLevelData> GetCombinLevelData(std::int32_t lv) const;
  // The row of the upgrade id list's entry for that stage (from 1), or nullptr.
  std::shared_ptr<const CombinUpData> GetCombinUpData(std::int32_t stage) const;
  // The current stage's level cap; 1 without its row.
  std::int32_t maxLevel() const;
  bool CanLevel() const;
  bool CanUp() const;
  std::int32_t maxMakeExp() const;
  std::int32_t doubleMakeRate() const;
  std::int32_t maxUseExp() const;
  std::int32_t costIgnoreRate() const;

  // A parameter column of a level or stage row; 0 without the row or for a column the row kind
  // lacks.
  std::int32_t GetLevelParam(std::int32_t lv, ParamType type) const;
  std::int32_t GetParam(ParamType type) const { return GetLevelParam(level, type); }
  std::int32_t GetUpParam(std::int32_t stage, ParamType type) const;

  // The item row's description text with its {name} placeholders filled for that level.
  std::string GetDes(const BagItemData& item, std::int32_t lv) const;
  // One placeholder's text; "??" where its rows are missing.
  std::string GetNameDes(const std::string& name, const BagItemData& item, std::int32_t lv) const;
  // "1.text\n2.text" for the stages 2 up to the current one; empty at stage 1.
  std::string GetUpDes() const;

 private:
  std::shared_ptr<const CombinData> mCombinData;
  std::shared_ptr<ItemInfo> mItemInfo;
  bool itemBuilt_ = false;

 public:
  std::int32_t level = 1;
  std::int32_t up = 1;
  std::int32_t makeLevel = 0;
  std::int32_t makeExp = 0;
  std::int32_t useLevel = 0;
  std::int32_t useExp = 0;
};

}  // namespace varnos
