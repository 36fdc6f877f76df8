/*
 * Looks at the squares around a monster when a round starts and, on a match, returns one pooled
 * node that is to change the monster.
 */
#include "abilities/XingTaiImpact.h"

#include "abilities/ChangeMobXingTaiNode.h"
#include "abilities/SceneSquare.h"
#include "actors/Mob.h"
#include "core/pools/NodePool.h"

namespace varnos {

PerformNodePtr XingTaiImpact::OnEnterRound() {
  auto* mob = dynamic_cast<Mob*>(actor());
  if (!mob) return nullptr;
  bool holds = false;
  const std::int32_t kind = rateParam();
  switch (roundParam()) {
    case 0:
      SceneSquare::Occupants(mob->xPos(), mob->yPos(), 1, countParam(), [&](SceneObj* obj) {
        // The callback only ORs into holds, so several matching floors still lead to a single
        // change.
        holds = holds || SceneSquare::FloorType(obj) == kind;
      });
      break;
    case 1:
      SceneSquare::Occupants(mob->xPos(), mob->yPos(), 3, countParam(), [&](SceneObj* obj) {
        holds = holds || SceneSquare::WallType(obj) == kind;
      });
      break;
    default:
      break;
  }
  if (!holds) return nullptr;
  auto change = NodePool::GetNode<ChangeMobXingTaiNode>();
  change->SetMob(mob, intParam());
  return change;
}

}  // namespace varnos
