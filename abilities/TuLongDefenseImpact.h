#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// Strikes of an actor of the race intParam hurt the owner rateParam per cent less, at least 1.
class TuLongDefenseImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
};

}  // namespace varnos
