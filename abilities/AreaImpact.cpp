/*
 * Switches an attribute row on and off by a head count, refreshed from the owner's round start and
 * from the map's move reports.
 */
#include "abilities/AreaImpact.h"

#include "abilities/AbilityUtils.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

void AreaImpact::OnAbilityActive() {
  mWatch.Start([this] { Refresh(); });
}

void AreaImpact::OnAbilityDisable() { mWatch.Stop(); }

PerformNodePtr AreaImpact::OnEnterRound() {
  Refresh();
  return nullptr;
}

void AreaImpact::Refresh() {
  TileMapManager* map = TileMapManager::current();
  if (!actor() || !map) return;
  const auto n = static_cast<std::int64_t>(
      map->GetRangeActors(actor(), static_cast<FindCampType>(rateParam()),
                          static_cast<FindRangType>(roundParam()), intParam())
          .size());
  // Both bounds are inclusive: with 2 and 4, three actors give the row, while one or five clear
  // it.
  if (n < countParam() || n > maxIntParam())
    propertySet.Clear();
  else
    AbilityUtils::TakeRow(propertySet, propertyID());
}

}  // namespace varnos
