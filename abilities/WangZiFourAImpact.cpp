/*
 * Lends attributes to a single strike: taken when the hit starts on a target that meets the
 * condition, cleared when it ends.
 */
#include "abilities/WangZiFourAImpact.h"

#include "abilities/AbilityUtils.h"
#include "actors/LifeTarget.h"

namespace varnos {

PerformNodePtr WangZiFourAImpact::OnHitTarget(LifeTarget* hurter) {
  if (!hurter) return nullptr;
  const std::int64_t cur = hurter->tallyBook.curHp();
  const std::int64_t max = hurter->maxHp();
  const std::int64_t percent = countParam();
  // Multiplying across avoids a rounding division: with max 200 and percent 30, 60 hit points
  // satisfy both directions.
  const bool holds = intParam() < 1 ? max * percent >= cur * 100 : cur * 100 >= max * percent;
  if (holds) AbilityUtils::TakeRow(propertySet, propertyID());
  return nullptr;
}

PerformNodePtr WangZiFourAImpact::OnEndHitTarget(LifeTarget*, DamageValue) {
  propertySet.Clear();
  return nullptr;
}

}  // namespace varnos
