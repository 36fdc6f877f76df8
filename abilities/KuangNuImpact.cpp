/*
 * Weighs a single hurt against a share of the owner's maximum hit points and answers a heavy one
 * with a buff.
 */
#include "abilities/KuangNuImpact.h"

#include "actors/Actor.h"

namespace varnos {

PerformNodePtr KuangNuImpact::OnHurt(LifeTarget*, DamageValue& damage) {
  Actor* owner = actor();
  // The division cuts: 25 per cent of 250 gives 62, so a damage of 62 is enough.
  if (!owner || damage.damageValue < std::int64_t{owner->maxHp()} * rateParam() / 100)
    return nullptr;
  return owner->PerformAddBuff(nullptr, buffID(), 1);
}

}  // namespace varnos
