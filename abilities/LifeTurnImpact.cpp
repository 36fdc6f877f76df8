/*
 * Keeps the rounds left in the current int parameter, filled at the buff's start and lowered at
 * each round start.
 */
#include "abilities/LifeTurnImpact.h"

#include "actors/Actor.h"

namespace varnos {

void LifeTurnImpact::OnStartBuff(const BuffParams*) { SetCurIntParam(intParam()); }

PerformNodePtr LifeTurnImpact::OnEnterRound() {
  // From 3 the rounds leave 2, 1 and 0, and the third returns the death node.
  SetCurIntParam(curIntParam() - 1);
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isDeath() || curIntParam() >= 1) return nullptr;
  return owner->PerformDeath(nullptr);
}

}  // namespace varnos
