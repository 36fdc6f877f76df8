#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// The end of every attack rolls the chance; against a monster it heals the owner.
class ShengMingTouQuTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEndAttack(LifeTarget* hurter) override;
};

}  // namespace varnos
