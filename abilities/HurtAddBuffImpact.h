#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance when an actor hurts the owner: countParam 0 heals the owner
// (rateParam per cent and intParam), 1 gives the buff to the owner credited to the attacker,
// any other value gives it to the attacker.
class HurtAddBuffImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
};

}  // namespace varnos
