/*
 * Switches piercing on for the owner while the ability is active, and weakens the damage by a
 * count of finished hits that restarts each round.
 */
#include "abilities/SheShouTwoAImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

void SheShouTwoAImpact::OnAbilityActive() {
  if (actor()) actor()->canBulletThrough = true;
}

void SheShouTwoAImpact::OnAbilityDisable() {
  if (actor()) actor()->canBulletThrough = false;
}

PerformNodePtr SheShouTwoAImpact::OnEnterRound() {
  mCount = 0;
  return nullptr;
}

PerformNodePtr SheShouTwoAImpact::ReCalculateDamage(LifeTarget*, DamageValue& damage) {
  // With an intParam of 20, successive targets take 100, 80, then 60 per cent.
  damage.damageValue =
      AbilityUtils::Percent(damage.damageValue, 100 - std::int64_t{intParam()} * mCount);
  return nullptr;
}

PerformNodePtr SheShouTwoAImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  // Counted after the hit, so the first target is still reckoned with 0.
  ++mCount;
  return nullptr;
}

}  // namespace varnos
