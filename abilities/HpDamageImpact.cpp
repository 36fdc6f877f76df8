/*
 * Stores the "atk" parameter at buff start, keeping the earlier value when it is absent, and deals
 * the scaled damage at round starts.
 */
#include "abilities/HpDamageImpact.h"

#include "actors/Actor.h"

namespace varnos {

void HpDamageImpact::OnStartBuff(const BuffParams* params) {
  if (const std::int32_t* atk = Param(params, kAttack)) SetCurIntParam(*atk);
}

PerformNodePtr HpDamageImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isDeath()) return nullptr;
  return DealDamage(*owner, AttackScaledDamage());
}

}  // namespace varnos
