/*
 * Makes one recovery node from the buff's parameters, or nothing once the ledger marks the owner
 * dead.
 */
#include "abilities/HpRecoverImpact.h"

#include "actors/Actor.h"

namespace varnos {

PerformNodePtr HpRecoverImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isDeath()) return nullptr;
  return owner->PerformRecovery(hpDamagePercent(), hpDamage(), LifeTarget::kTextSize);
}

}  // namespace varnos
