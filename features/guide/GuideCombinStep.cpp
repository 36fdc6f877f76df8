/*
 * Holds the recipe id and the two tests that crafting steps combine in CanShow. InitParam must run
 * before mCombinConfig is used; an empty parameter leaves it 0.
 */
#include "features/guide/GuideCombinStep.h"

#include "core/text/SharesUtil.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"

namespace varnos {

void GuideCombinStep::InitParam() {
  auto numbers = SharesUtil::GetIntListByComma(mGuideData->param);
  if (!numbers.empty()) mCombinConfig = numbers.front();
}

bool GuideCombinStep::TaskOpen() const {
  if (mGuideData->openFun == 0) return true;
  TeamManager* team = TeamManager::Instance();
  return team && team->GetTaskInfo(mGuideData->openFun) != nullptr;
}

bool GuideCombinStep::BagHolds(const OrderedMap<std::int32_t, std::int32_t>& materials) {
  BagManager* bag = BagManager::Instance();
  if (!bag) return false;
  // One short material fails the whole cost, while an empty cost passes.
  for (const auto& [item, count] : materials)
    if (bag->GetItemCount(item, BagPlace::bag) < count) return false;
  return true;
}

}  // namespace varnos
