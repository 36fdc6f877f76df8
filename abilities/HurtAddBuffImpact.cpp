/*
 * Answers a hit with a single healing or buff node, chosen by countParam.
 */
#include "abilities/HurtAddBuffImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr HurtAddBuffImpact::OnHurt(LifeTarget* attacker, DamageValue&) {
  Actor* owner = actor();
  Actor* striker = AbilityUtils::AsActor(attacker);
  // The chance is asked last, so a hit without an owner or from something that is not an actor
  // never reaches it.
  if (!owner || !striker || !IsProbability()) return nullptr;
  switch (countParam()) {
    case 0:
      return owner->PerformRecovery(rateParam(), intParam(), LifeTarget::kTextSize);
    case 1:
      return owner->PerformAddBuff(striker, buffID(), releaseTarget());
    default:
      return striker->PerformAddBuff(owner, buffID(), releaseTarget());
  }
}

}  // namespace varnos
