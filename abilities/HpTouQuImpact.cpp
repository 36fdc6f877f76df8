/*
 * Answers round starts with buff nodes and attack ends with healing, both decided by the same
 * threshold test.
 */
#include "abilities/HpTouQuImpact.h"

#include "actors/Actor.h"

namespace varnos {

bool HpTouQuImpact::Below(const Actor& owner) const {
  // The 64-bit product avoids overflow and the division truncates: a maximum of 99 at 30 per cent
  // gives 29, so 28 is below and 29 is not.
  return owner.tallyBook.curHp() < std::int64_t{owner.maxHp()} * rateParam() / 100;
}

PerformNodePtr HpTouQuImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner) return nullptr;
  if (Below(*owner)) return owner->PerformAddBuff(owner, buffID(), 1);
  return owner->PerformRemoveBuff(owner, buffID(), 1);
}

PerformNodePtr HpTouQuImpact::OnEndAttack(LifeTarget*) {
  Actor* owner = actor();
  if (!owner || !Below(*owner)) return nullptr;
  return owner->PerformRecovery(intParam(), 0, LifeTarget::kTextSize);
}

}  // namespace varnos
