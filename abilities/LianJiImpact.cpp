/*
 * Grants extra turns through StartAttackCount and scales the damage of the later ones in
 * ReCalculateDamage, which goes by the owner's turn count and not by the roll.
 */
#include "abilities/LianJiImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"

namespace varnos {

std::int32_t LianJiImpact::StartAttackCount() {
  Actor* owner = actor();
  if (!owner) return 0;
  const std::int32_t percent = intParam();
  if (percent > 0 && owner->tallyBook.curHp() >= std::int64_t{owner->maxHp()} * percent / 100)
    return 0;
  return IsProbability() ? countParam() : 0;
}

PerformNodePtr LianJiImpact::ReCalculateDamage(LifeTarget*, DamageValue& damage) {
  Actor* owner = actor();
  if (!owner || owner->nowTurnCount < 2) return nullptr;
  const std::int64_t scaled = std::int64_t{damage.damageValue} * rateParam();
  // The floor also covers zero and negative damage: at 30 per cent, 3 gives 90 and so 1, while 7
  // gives 210 and so 2.
  damage.damageValue = scaled < 100 ? 1 : AbilityUtils::Wrap(scaled / 100);
  return nullptr;
}

}  // namespace varnos
