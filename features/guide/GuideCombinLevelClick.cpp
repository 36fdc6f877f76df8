/*
 * Shows the step only when the recipe's current level has a data row and the bag covers that row's
 * cost; a level without one keeps it hidden.
 */
#include "features/guide/GuideCombinLevelClick.h"

#include "data/team/CombinInfo.h"
#include "data/team/TeamManager.h"

namespace varnos {

bool GuideCombinLevelClick::CanShow() {
  TeamManager* team = TeamManager::Instance();
  if (!team || !TaskOpen() || !team->HasGetCombin(mCombinConfig)) return false;
  std::shared_ptr<CombinInfo> combin = team->GetCombinInfo(mCombinConfig);
  auto level = combin ? combin->GetCombinLevelData(combin->level) : nullptr;
  return level && BagHolds(level->costMat) && MainScreenReady();
}

}  // namespace varnos
