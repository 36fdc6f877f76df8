/*
 * Brackets one strike of the owner: OnHitTarget fills or clears propertySet by the subject's
 * state, and OnEndHitTarget empties it so the attributes do not leak into later actions.
 */
#include "abilities/BuffTuLongImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"

namespace varnos {

void BuffTuLongImpact::OnAbilityActive() {
  mListBuff = SharesUtil::GetIntListByComma(stringParam());
}

PerformNodePtr BuffTuLongImpact::OnHitTarget(LifeTarget* hurter) {
  Actor* target = AbilityUtils::AsActor(hurter);
  Actor* subject = intParam() != 0 ? target : actor();
  const std::int32_t mode = countParam();
  // The target must be an actor even when the owner is the subject. A countParam other than 0 or 1
  // never holds, so the set is cleared.
  const bool holds = target && subject &&
                     ((mode == 0 && subject->HasBuffType(mListBuff)) ||
                      (mode == 1 && subject->tallyBook.isSleep()));
  if (holds)
    AbilityUtils::TakeRow(propertySet, propertyID());
  else
    propertySet.Clear();
  return nullptr;
}

PerformNodePtr BuffTuLongImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  propertySet.Clear();
  return nullptr;
}

}  // namespace varnos
