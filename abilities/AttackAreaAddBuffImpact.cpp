/*
 * Finds the actors in range when a strike ends and bundles one buff node per receiver into a
 * single result.
 */
#include "abilities/AttackAreaAddBuffImpact.h"

#include "abilities/perform/HookNodes.h"
#include "actors/Actor.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

PerformNodePtr AttackAreaAddBuffImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  Actor* owner = actor();
  // One roll decides for the whole group: either each receiver gets its buff planned or none does.
  if (!owner || !IsProbability()) return nullptr;
  TileMapManager* map = TileMapManager::current();
  if (!map) return nullptr;
  const std::vector<Actor*> receivers =
      map->GetRangeActors(owner, static_cast<FindCampType>(rateParam()),
                          static_cast<FindRangType>(roundParam()), intParam());
  if (receivers.empty()) return nullptr;
  HookNodes nodes = HookNodes::Always();
  for (Actor* receiver : receivers)
    nodes.Add(receiver->PerformAddBuff(owner, buffID(), releaseTarget()));
  return nodes.Take();
}

}  // namespace varnos
