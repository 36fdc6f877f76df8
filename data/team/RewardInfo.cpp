/*
 * Turns a row of the reward table into lists that a view can show. NewRewardInfo finds the row,
 * and each getter fills its own list on the first call and returns the stored one afterwards. Both
 * take their items from ReadItems, which runs once for each list.
 */
#include "data/team/RewardInfo.h"

#include <string>

#include "core/base/Debuger.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/team/PropertyIconInfo.h"

namespace varnos {

std::shared_ptr<RewardInfo> RewardInfo::NewRewardInfo(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<RewardData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the reward id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<RewardInfo>(std::move(row));
}

const std::vector<std::shared_ptr<IComonIconInfo>>& RewardInfo::GetAwardItemList() {
  // The flag marks the work as done, not the size of the list, because a row that grants nothing
  // leaves the list empty.
  if (awardBuilt_) return mListAward;
  awardBuilt_ = true;
  if (mAwardData->gold > 0)
    mListAward.push_back(std::make_shared<PropertyIconInfo>(PropertyName::gold, mAwardData->gold));
  if (mAwardData->exp > 0)
    mListAward.push_back(std::make_shared<PropertyIconInfo>(PropertyName::exp, mAwardData->exp));
  if (mAwardData->money > 0)
    mListAward.push_back(
        std::make_shared<PropertyIconInfo>(PropertyName::money, mAwardData->money));
  for (auto& item : ReadItems()) mListAward.push_back(std::move(item));
  return mListAward;
}

const std::vector<std::shared_ptr<ItemInfo>>& RewardInfo::GetAwardItems() {
  if (!itemsBuilt_) {
    itemsBuilt_ = true;
    mListItem = ReadItems();
  }
  return mListItem;
}

std::vector<std::shared_ptr<ItemInfo>> RewardInfo::ReadItems() const {
  std::vector<std::shared_ptr<ItemInfo>> out;
  LoaderManager* loader = LoaderManager::Instance();
  if (!loader) return out;
  // Two steps: the reward row names item lists, and each list row holds its entries as text, split
  // at ';' and then at ','. For "101,2;;7" the first part passes 101 and 2 to NewItemInfo, the
  // empty part is skipped and "7" is dropped for lack of a second number.
  for (std::int32_t listId : SharesUtil::GetIntListByComma(mAwardData->itemIds)) {
    auto list = loader->GetConfigData<RewardItemData>(listId);
    if (!list) continue;
    std::string_view rest = list->itemId;
    while (!rest.empty()) {
      std::size_t cut = rest.find(';');
      std::string_view part = rest.substr(0, cut);
      rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
      if (part.empty()) continue;
      std::vector<std::int32_t> numbers = SharesUtil::GetIntListByComma(part);
      if (numbers.size() < 2) continue;
      if (auto item = ItemInfo::NewItemInfo(numbers[0], numbers[1])) out.push_back(item);
    }
  }
  return out;
}

}  // namespace varnos
