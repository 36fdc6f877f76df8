/*
 * Passes the size of a critical strike on to the buff it lays.
 */
#include "abilities/ZhongShangImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr ZhongShangImpact::OnCritical(LifeTarget* hurter, DamageValue damage) {
  Actor* owner = actor();
  if (!owner || !hurter || !IsProbability()) return nullptr;
  Actor* target = AbilityUtils::AsActor(hurter);
  if (!target) return nullptr;
  // The key must equal the one ZhongShangBuffImpact::OnStartBuff looks up, or the damage is not
  // taken over.
  const Actor::BuffParams params{{kDamage, damage.damageValue}};
  return target->PerformAddBuff(owner, buffID(), releaseTarget(), nullptr, &params);
}

}  // namespace varnos
