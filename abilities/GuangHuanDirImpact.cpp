/*
 * Changes only whom the aura reaches: the inherited Refresh calls this CurrentSet and does the
 * giving and taking back. Without a map the set is empty.
 */
#include "abilities/GuangHuanDirImpact.h"

#include "world/manager/TileMapManager.h"

namespace varnos {

std::vector<Actor*> GuangHuanDirImpact::CurrentSet() const {
  TileMapManager* map = TileMapManager::current();
  if (!map) return {};
  return map->GetFontActors(actor(), static_cast<FindCampType>(rateParam()), intParam());
}

}  // namespace varnos
