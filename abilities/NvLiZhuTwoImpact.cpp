/*
 * Recounts the camp around the owner at each round start and stores the resulting attack in the
 * ability's property set.
 */
#include "abilities/NvLiZhuTwoImpact.h"

#include "abilities/AbilityUtils.h"
#include "data/team/GameUtils.h"
#include "world/manager/TileMapManager.h"

namespace varnos {

PerformNodePtr NvLiZhuTwoImpact::OnEnterRound() {
  TileMapManager* map = TileMapManager::current();
  if (!actor() || !map) return nullptr;
  const auto n = static_cast<std::int64_t>(
      map->GetRangeActors(actor(), FindCampType::some, FindRangType::inRange, countParam()).size());
  // The value is set, not added, so rounds do not pile up: with intParam 5, three actors give 15,
  // and two in the next round give 10.
  propertySet.SetAttributeValue(GameUtils::GetPropertyType(atkType()),
                                AbilityUtils::Wrap(intParam() * n));
  return nullptr;
}

}  // namespace varnos
