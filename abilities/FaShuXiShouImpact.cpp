/*
 * Cancels matching damage through the reference it is given and returns a recovery in its place.
 */
#include "abilities/FaShuXiShouImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr FaShuXiShouImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  Actor* owner = actor();
  // The chance comes last, so damage of another element or of 0 does not cost a roll.
  if (!owner || damage.atkType != atkType() || damage.damageValue <= 0 || !IsProbability())
    return nullptr;
  // Taken before the damage is zeroed: 40 damage at a rateParam of 50 heals 20.
  const std::int32_t amount = AbilityUtils::Percent(damage.damageValue, rateParam());
  damage.damageValue = 0;
  return owner->PerformRecovery(0, amount, LifeTarget::kTextSize);
}

}  // namespace varnos
