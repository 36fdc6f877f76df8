/*
 * Switches a set of attributes on and off by the floor types near the owner. Its three hooks all
 * end in Refresh, which asks Holds and then either takes the row or clears the set. The hooks that
 * return a node return null, as there is nothing to perform.
 */
#include "abilities/FloorBuffImpact.h"

#include <algorithm>

#include "abilities/AbilityUtils.h"
#include "abilities/SceneSquare.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void FloorBuffImpact::OnAbilityActive() {
  // The list must be filled before Refresh, since Listed searches it.
  mListFloor = SharesUtil::GetIntListByComma(stringParam());
  Refresh();
}

PerformNodePtr FloorBuffImpact::OnEnterRound() {
  Refresh();
  return nullptr;
}

PerformNodePtr FloorBuffImpact::OnMove() {
  Refresh();
  return nullptr;
}

bool FloorBuffImpact::Listed(const SceneObj* floor) const {
  std::optional<std::int32_t> type = SceneSquare::FloorType(floor);
  // A floor without a type counts as not listed.
  return type && std::ranges::find(mListFloor, *type) != mListFloor.end();
}

bool FloorBuffImpact::Holds() const {
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!owner || !map) return false;
  // The ledger's cell is used, not the one the actor is shown on.
  const int x = owner->tallyBook.curXpos();
  const int y = owner->tallyBook.curYpos();
  const std::int32_t mode = intParam();
  if (mode == 0) return Listed(map->GetSceneObj(1, x, y));
  if (mode != 1 && mode != 2) return false;
  bool any = false;
  SceneSquare::Occupants(x, y, 1, countParam(), [&](SceneObj* obj) { any = any || Listed(obj); });
  // With 7 listed and floors of types 4 and 7 in range, mode 1 holds and mode 2 does not. With no
  // floor found at all, mode 2 holds.
  return mode == 1 ? any : !any;
}

void FloorBuffImpact::Refresh() {
  if (Holds())
    AbilityUtils::TakeRow(propertySet, propertyID());
  else
    propertySet.Clear();
}

}  // namespace varnos
