/*
 * Counts down landed hits in the buff's curIntParam and returns the owner's death as a node once
 * it falls below 1; with intParam 3 the hits leave 2, 1, 0, so the third kills.
 */
#include "abilities/AttackTurnImpact.h"

#include "actors/Actor.h"

namespace varnos {

void AttackTurnImpact::OnStartBuff(const BuffParams*) { SetCurIntParam(intParam()); }

PerformNodePtr AttackTurnImpact::OnHitTarget(LifeTarget*) {
  SetCurIntParam(curIntParam() - 1);
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isDeath() || curIntParam() >= 1) return nullptr;
  return owner->PerformDeath(nullptr);
}

}  // namespace varnos
