/*
 * Cuts incoming damage of one element in place, through a reduction that TuLongDefenseImpact
 * shares.
 */
#include "abilities/TuLongDefenseTwoImpact.h"

#include <algorithm>

#include "abilities/AbilityUtils.h"

namespace varnos {

std::int32_t TuLongDefenseTwoImpact::Reduce(std::int32_t value, std::int32_t percent) {
  // A percent of 30 keeps 70 per cent; a percent of 100 leaves 1.
  return std::max(1, AbilityUtils::Percent(value, 100 - std::int64_t{percent}));
}

PerformNodePtr TuLongDefenseTwoImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  if (damage.atkType == atkType()) damage.damageValue = Reduce(damage.damageValue, rateParam());
  return nullptr;
}

}  // namespace varnos
