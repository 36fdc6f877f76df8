/*
 * Rolls the chance after a strike and plans one buff, with intParam choosing who receives it.
 */
#include "abilities/AttackAddBuffImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

PerformNodePtr AttackAddBuffImpact::OnEndHitTarget(LifeTarget* hurter, DamageValue) {
  Actor* owner = actor();
  if (!owner || !hurter || !IsProbability()) return nullptr;
  Actor* target = AbilityUtils::AsActor(hurter);
  // For a struck wall, value 0 gives nothing, while value 1 still buffs the owner, with no actor
  // to credit.
  switch (intParam()) {
    case 0:
      return target ? target->PerformAddBuff(owner, buffID(), releaseTarget()) : nullptr;
    case 1:
      return owner->PerformAddBuff(target, buffID(), releaseTarget());
    default:
      return nullptr;
  }
}

}  // namespace varnos
