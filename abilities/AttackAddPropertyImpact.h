#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance, one strike of the owner changes its attributes by the negated
// attribute row (a negative row value raises them); the change ends with the strike.
class AttackAddPropertyImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
