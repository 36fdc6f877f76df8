/*
 * Decides at each round start of the owner whether propertySet holds the row's attributes; buffs
 * gained or lost in between change nothing until the next round start.
 */
#include "abilities/BuffTuLongThreeImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/Actor.h"
#include "core/text/SharesUtil.h"

namespace varnos {

void BuffTuLongThreeImpact::OnAbilityActive() {
  mListBuff = SharesUtil::GetIntListByComma(stringParam());
}

PerformNodePtr BuffTuLongThreeImpact::OnEnterRound() {
  if (actor() && actor()->HasBuffType(mListBuff))
    AbilityUtils::TakeRow(propertySet, propertyID());
  else
    propertySet.Clear();
  return nullptr;
}

}  // namespace varnos
