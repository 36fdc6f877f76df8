/*
 * Gives a buff to a monster looked up by config id on the current map, whoever struck the last
 * blow.
 */
#include "abilities/YuanQiTwoImpact.h"

#include "actors/Actor.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

PerformNodePtr YuanQiTwoImpact::OnDeath(LifeTarget*) {
  if (!IsProbability()) return nullptr;
  TileMapManager* map = TileMapManager::current();
  Actor* mob = map ? map->GetMobByConfig(intParam()) : nullptr;
  if (!mob || mob->tallyBook.isDeath()) return nullptr;
  return mob->PerformAddBuff(actor(), buffID(), 1);
}

}  // namespace varnos
