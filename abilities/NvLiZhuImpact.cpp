/*
 * Gives the owner a buff for deaths nearby; Counts makes the decision from the ledger positions
 * and camps, and OnActorDie only builds the node.
 */
#include "abilities/NvLiZhuImpact.h"

#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "combat/CombatUtils.h"
#include "core/Utils.h"
#include "core/pools/NodePool.h"

namespace varnos {

bool NvLiZhuImpact::Counts(const AbilityImpact& impact, const Actor& dead) {
  const Actor* owner = impact.actor();
  if (!owner) return false;
  // Takes both x coordinates first, then both y. A distance equal to countParam still counts.
  const int d = Utils::GeRangeDistance(dead.tallyBook.curXpos(), owner->tallyBook.curXpos(),
                                       dead.tallyBook.curYpos(), owner->tallyBook.curYpos());
  if (d > impact.countParam()) return false;
  switch (impact.intParam()) {
    case 0:
      return CombatUtils::IsEnemy(&dead, owner);
    case 1:
      return dead.targetCamp == owner->targetCamp;
    default:
      return true;
  }
}

PerformNodePtr NvLiZhuImpact::OnActorDie(Actor* dead) {
  if (!dead || !Counts(*this, *dead)) return nullptr;
  auto parallel = NodePool::GetNode<ParallelNode>();
  // The owner cannot be null here, since Counts returns false without one.
  parallel->AddNode(actor()->PerformAddBuff(actor(), buffID(), 1));
  return parallel;
}

}  // namespace varnos
