/*
 * Returns a recovery for the owner after an attack on a Mob.
 */
#include "abilities/ShengMingTouQuTwoImpact.h"

#include "actors/Mob.h"

namespace varnos {

PerformNodePtr ShengMingTouQuTwoImpact::OnEndAttack(LifeTarget* hurter) {
  // Rolled before the target is looked at, so other targets use a roll too.
  const bool rolled = IsProbability();
  Actor* owner = actor();
  if (!rolled || !owner || !dynamic_cast<Mob*>(hurter)) return nullptr;
  return owner->PerformRecovery(rateParam(), intParam(), LifeTarget::kTextSize);
}

}  // namespace varnos
