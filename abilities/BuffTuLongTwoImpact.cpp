/*
 * Scales a strike's damage in place through the reference it is given, so unlike an attribute
 * grant it leaves nothing to clear afterwards.
 */
#include "abilities/BuffTuLongTwoImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"

namespace varnos {

void BuffTuLongTwoImpact::OnAbilityActive() {
  mListBuff = SharesUtil::GetIntListByComma(stringParam());
}

PerformNodePtr BuffTuLongTwoImpact::ReCalculateDamage(LifeTarget* hurter, DamageValue& damage) {
  Actor* target = AbilityUtils::AsActor(hurter);
  Actor* subject = intParam() != 0 ? target : actor();
  if (!target || !subject) return nullptr;
  const std::int32_t mode = countParam();
  // With any countParam other than 0 or 1 the damage passes unchanged. Example: rateParam 50
  // stands for half the damage.
  if ((mode == 0 && subject->HasBuffType(mListBuff)) || (mode == 1 && subject->tallyBook.isSleep()))
    damage.damageValue = AbilityUtils::Percent(damage.damageValue, rateParam());
  return nullptr;
}

}  // namespace varnos
