#pragma once

#include <cstdint>

#include "abilities/AbilityImpact.h"

namespace varnos {

// The owner's projectiles pierce every actor on their line; within one round the n-th target
// struck (counted from 0) takes (100 - intParam × n) per cent.
class SheShouTwoAImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  void OnAbilityDisable() override;
  PerformNodePtr OnEnterRound() override;
  PerformNodePtr ReCalculateDamage(LifeTarget* hurter, DamageValue& damage) override;
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;

 private:
  // The targets struck since the owner's round start.
  std::int32_t mCount = 0;
};

}  // namespace varnos
