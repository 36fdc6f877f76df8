/*
 * Answers a round start with a recovery node once the owner's hit points are low enough and the
 * chance succeeds.
 */
#include "abilities/KongZhiFourAImpact.h"

#include "actors/Actor.h"

namespace varnos {

PerformNodePtr KongZhiFourAImpact::OnEnterRound() {
  Actor* owner = actor();
  if (!owner) return nullptr;
  // Cross-multiplied in 64 bits, so nothing is rounded: at 30 per cent of 200, 60 hit points pass
  // and 61 do not.
  if (std::int64_t{owner->maxHp()} * countParam() < std::int64_t{owner->tallyBook.curHp()} * 100)
    return nullptr;
  if (!IsProbability()) return nullptr;
  return owner->PerformRecovery(rateParam(), intParam(), LifeTarget::kTextSize);
}

}  // namespace varnos
