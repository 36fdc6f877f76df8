/*
 * Grants the row's attributes for a single incoming strike: OnStartHurt fills or clears
 * propertySet, and OnHurt clears it again. The buff types are parsed once, on activation.
 */
#include "abilities/BuffTuLongDefenseImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"

namespace varnos {

void BuffTuLongDefenseImpact::OnAbilityActive() {
  mListBuff = SharesUtil::GetIntListByComma(stringParam());
}

PerformNodePtr BuffTuLongDefenseImpact::OnStartHurt(LifeTarget* attacker) {
  Actor* striker = AbilityUtils::AsActor(attacker);
  Actor* subject = intParam() != 0 ? striker : actor();
  // An attacker that is not an actor never qualifies, even when the owner is the subject. Clearing
  // otherwise drops attributes left by an earlier strike that did not reach OnHurt.
  if (striker && subject && subject->HasBuffType(mListBuff))
    AbilityUtils::TakeRow(propertySet, propertyID());
  else
    propertySet.Clear();
  return nullptr;
}

PerformNodePtr BuffTuLongDefenseImpact::OnHurt(LifeTarget*, DamageValue&) {
  propertySet.Clear();
  return nullptr;
}

}  // namespace varnos
