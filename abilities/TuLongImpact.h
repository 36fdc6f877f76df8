#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// Strikes on an actor of the race intParam deal rateParam per cent more.
class TuLongImpact : public AbilityImpact {
 public:
  PerformNodePtr ReCalculateDamage(LifeTarget* hurter, DamageValue& damage) override;
};

}  // namespace varnos
