#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/RewardRows.h"
#include "data/team/IComonIconInfo.h"
#include "data/team/ItemInfo.h"

namespace varnos {

// A row of the reward table as icon entries and items.
class RewardInfo {
 public:
  explicit RewardInfo(std::shared_ptr<const RewardData> row) : mAwardData(std::move(row)) {}

  // nullptr (logged) without a row.
  static std::shared_ptr<RewardInfo> NewRewardInfo(std::int32_t id);

  const RewardData& awardData() const { return *mAwardData; }
  // Gold, experience and money when above 0, then the items of the row's item lists; built once.
  const std::vector<std::shared_ptr<IComonIconInfo>>& GetAwardItemList();
  // The items alone; built once.
  const std::vector<std::shared_ptr<ItemInfo>>& GetAwardItems();

 private:
  std::vector<std::shared_ptr<ItemInfo>> ReadItems() const;

  std::shared_ptr<const RewardData> mAwardData;
  std::vector<std::shared_ptr<IComonIconInfo>> mListAward;
  std::vector<std::shared_ptr<ItemInfo>> mListItem;
  bool awardBuilt_ = false;
  bool itemsBuilt_ = false;
};

}  // namespace varnos
