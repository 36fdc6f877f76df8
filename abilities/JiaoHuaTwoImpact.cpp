/*
 * Remembers a hit of its own element and, at the next turn decision, spends it on a move to a
 * walkable neighbouring cell.
 */
#include "abilities/JiaoHuaTwoImpact.h"

#include <array>

#include "actors/Actor.h"
#include "core/Utils.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

PerformNodePtr JiaoHuaTwoImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  if (damage.atkType == atkType()) mHurt = true;
  return nullptr;
}

PerformNodePtr JiaoHuaTwoImpact::OnBehaviorAI(bool& turnTaken) {
  turnTaken = false;
  if (!mHurt) return nullptr;
  // Cleared before the other checks, so the hit is used up even without a map or a free cell.
  mHurt = false;
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!owner || !map) return nullptr;
  const MoveDirection facing = owner->moveDir();
  const MoveDirection back = Utils::GetOffDirection(facing);
  // Back is tried first, the sides next and facing last; the loop fills slots 1 and 2. With facing
  // 0 and back 2 the order is 2, 1, 3, 0.
  std::array<MoveDirection, 4> order{back, back, back, facing};
  std::size_t n = 1;
  for (int d = 0; d < 4; ++d) {
    const auto dir = static_cast<MoveDirection>(d);
    if (dir != facing && dir != back) order[n++] = dir;
  }
  for (MoveDirection dir : order) {
    const auto k = static_cast<std::size_t>(dir) & 3u;
    const int x = owner->tallyBook.curXpos() + Utils::dirPointX[k];
    const int y = owner->tallyBook.curYpos() + Utils::dirPointY[k];
    if (!map->CanWalk(owner, x, y)) continue;
    turnTaken = true;
    return owner->PerformMoveTo(x, y);
  }
  return nullptr;
}

}  // namespace varnos
