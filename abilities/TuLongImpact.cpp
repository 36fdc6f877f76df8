/*
 * Raises damage in place against actors of one race.
 */
#include "abilities/TuLongImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr TuLongImpact::ReCalculateDamage(LifeTarget* hurter, DamageValue& damage) {
  Actor* target = AbilityUtils::AsActor(hurter);
  // An intParam below 1 matches no race; a rateParam of 30 gives 130 per cent.
  if (target && intParam() >= 1 && target->race() == intParam())
    damage.damageValue = AbilityUtils::Percent(damage.damageValue, std::int64_t{rateParam()} + 100);
  return nullptr;
}

}  // namespace varnos
