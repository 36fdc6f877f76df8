/*
 * Shows the step only when the team already knows the recipe, its task is open, the bag covers the
 * cost and the main screen is ready.
 */
#include "features/guide/GuideCombinDuanZaoClick.h"

#include "data/team/CombinInfo.h"
#include "data/team/TeamManager.h"

namespace varnos {

bool GuideCombinDuanZaoClick::CanShow() {
  TeamManager* team = TeamManager::Instance();
  if (!team || !team->HasGetCombin(mCombinConfig) || !TaskOpen()) return false;
  std::shared_ptr<CombinInfo> combin = team->GetCombinInfo(mCombinConfig);
  return combin && BagHolds(combin->costMat()) && MainScreenReady();
}

}  // namespace varnos
