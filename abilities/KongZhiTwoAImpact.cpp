/*
 * Gathers heals around the owner into one parallel node; the camps searched come from the virtual
 * HealedCamps, so a subclass can change the targets alone.
 */
#include "abilities/KongZhiTwoAImpact.h"

#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

// Reads the owner without a test: OnEndHitTarget has ruled out a null one before it asks.
std::array<AttackTargetCamp, 2> KongZhiTwoAImpact::HealedCamps() const {
  return {actor()->targetCamp, actor()->targetCamp};
}

PerformNodePtr KongZhiTwoAImpact::OnEndHitTarget(LifeTarget*, DamageValue damage) {
  // Asked before the other conditions, so the chance is tested even when one of them then ends the
  // call.
  const bool rolled = IsProbability();
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  if (!rolled || damage.damageValue >= 0 || !owner || !map) return nullptr;
  const auto camps = HealedCamps();
  auto parallel = NodePool::GetNode<ParallelNode>();
  for (Actor* near : map->GetActorByRange(owner->tallyBook.curXpos(), owner->tallyBook.curYpos(), 1,
                                          camps[0], camps[1]))
    parallel->AddNode(near->PerformRecovery(rateParam(), intParam(), LifeTarget::kTextSize));
  return parallel;
}

}  // namespace varnos
