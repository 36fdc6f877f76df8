/*
 * Rolls the chance on a dodge and, on success, returns a recovery node built from rateParam and
 * intParam.
 */
#include "abilities/NvJianFourBImpact.h"

#include "actors/Actor.h"

namespace varnos {

PerformNodePtr NvJianFourBImpact::OnDodge(LifeTarget*) {
  Actor* owner = actor();
  if (!owner || !IsProbability()) return nullptr;
  return owner->PerformRecovery(rateParam(), intParam(), LifeTarget::kTextSize);
}

}  // namespace varnos
