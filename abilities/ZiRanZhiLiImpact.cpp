/*
 * Lists the matching walls around the owner's ledger cell, picks one by random index and returns a
 * node that is to call the monster at that wall's cell.
 */
#include "abilities/ZiRanZhiLiImpact.h"

#include <vector>

#include "abilities/CallMobNode.h"
#include "abilities/SceneSquare.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "data/team/GameUtils.h"
#include "world/objects/SceneObj.h"

namespace varnos {

PerformNodePtr ZiRanZhiLiImpact::OnHitTarget(LifeTarget*) {
  Actor* owner = actor();
  if (!owner || !IsProbability()) return nullptr;
  std::vector<SceneObj*> walls;
  SceneSquare::OfType(owner->tallyBook.curXpos(), owner->tallyBook.curYpos(), 3, countParam(),
                      SceneObjType::Wall, [&](SceneObj* wall) {
                        if (SceneSquare::WallType(wall) == rateParam()) walls.push_back(wall);
                      });
  // Has to come before the draw, since an empty list has no valid index.
  if (walls.empty()) return nullptr;
  SceneObj* wall =
      walls[static_cast<std::size_t>(GameUtils::Random(0, static_cast<int>(walls.size())))];
  auto call = NodePool::GetNode<CallMobNode>();
  call->SetInfo(wall->xPos(), wall->yPos(), intParam(), true);
  return call;
}

}  // namespace varnos
