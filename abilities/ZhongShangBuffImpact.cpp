/*
 * Keeps the critical damage in curIntParam and turns a share of it into damage on each move step.
 */
#include "abilities/ZhongShangBuffImpact.h"

#include "actors/Actor.h"

namespace varnos {

void ZhongShangBuffImpact::OnStartBuff(const BuffParams* params) {
  if (const std::int32_t* damage = Param(params, kDamage)) SetCurIntParam(*damage);
}

PerformNodePtr ZhongShangBuffImpact::OnMove() {
  Actor* owner = actor();
  if (!owner || owner->tallyBook.isDeath()) return nullptr;
  // A stored 200 with intParam 30 and defence 15 gives 60 - 15 = 45.
  std::int64_t damage =
      std::int64_t{curIntParam()} * intParam() / 100 - owner->tallyBook.GetDef(atkType());
  return DealDamage(*owner, damage < 1 ? 1 : Wrap(damage));
}

}  // namespace varnos
