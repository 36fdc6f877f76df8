#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A landed strike may heal the hero, whoever owns the ability.
class AttackAddHpImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
