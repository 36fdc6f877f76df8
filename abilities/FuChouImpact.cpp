/*
 * Gathers one buff node for each actor that shares the ability row into a parallel node, naming
 * the dead owner as the source of the buff.
 */
#include "abilities/FuChouImpact.h"

#include "abilities/perform/ParallelNode.h"
#include "actors/Actor.h"
#include "core/pools/NodePool.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

PerformNodePtr FuChouImpact::OnDeath(LifeTarget*) {
  auto parallel = NodePool::GetNode<ParallelNode>();
  Actor* owner = actor();
  TileMapManager* map = TileMapManager::current();
  // Nobody to buff gives an empty parallel node, not null.
  if (!owner || !map || !abilityInfo) return parallel;
  for (Actor* other : map->GetActors())
    if (other != owner && other->GetAbilityImpact(abilityInfo->configID()))
      parallel->AddNode(other->PerformAddBuff(owner, buffID(), 1));
  return parallel;
}

}  // namespace varnos
