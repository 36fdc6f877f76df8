/*
 * Lowers incoming damage in place when the attacker is an actor of a given race.
 */
#include "abilities/TuLongDefenseImpact.h"

#include "abilities/AbilityUtils.h"
#include "abilities/TuLongDefenseTwoImpact.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr TuLongDefenseImpact::OnHurt(LifeTarget* attacker, DamageValue& damage) {
  Actor* striker = AbilityUtils::AsActor(attacker);
  // An intParam below 1 turns the reduction off, even against an actor whose race is 0.
  if (striker && intParam() >= 1 && striker->race() == intParam())
    damage.damageValue = TuLongDefenseTwoImpact::Reduce(damage.damageValue, rateParam());
  return nullptr;
}

}  // namespace varnos
