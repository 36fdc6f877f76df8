/*
 * Answers a death with a node that starts the feint, then counts spuriousDeathRound down and ends
 * the feint with a second node. Both hooks depend on the ledger flag that ImpactHooks::Death sets.
 */
#include "abilities/JiaSiImpact.h"

#include "abilities/SpuriousDeathNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"

namespace varnos {

PerformNodePtr JiaSiImpact::OnDeath(LifeTarget*) {
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isSpuriousDeath()) return nullptr;
  auto node = NodePool::GetNode<SpuriousDeathNode>();
  node->SetActor(owner, true, intParam());
  return node;
}

PerformNodePtr JiaSiImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner || !owner->tallyBook.isSpuriousDeath()) return nullptr;
  // A count of 2 drops to 1 and returns nothing; the next round start reaches 0 and ends the
  // feint.
  owner->spuriousDeathRound -= 1;
  if (owner->spuriousDeathRound > 0) return nullptr;
  owner->tallyBook.set_isSpuriousDeath(false);
  auto node = NodePool::GetNode<SpuriousDeathNode>();
  node->SetActor(owner, false, 0);
  return node;
}

}  // namespace varnos
