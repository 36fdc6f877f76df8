#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance, damage of its element heals the owner by rateParam per cent of it
// instead of hurting (the strike itself still deals the least damage there is).
class FaShuXiShouImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
};

}  // namespace varnos
