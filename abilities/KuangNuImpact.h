#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A hurt of at least rateParam per cent of the owner's maximum hit points (as the earlier
// hooks left it) gives the owner the buff. No roll.
class KuangNuImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
};

}  // namespace varnos
