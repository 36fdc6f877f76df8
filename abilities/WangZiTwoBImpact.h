#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A landed strike may heal its owner by intParam and rateParam per cent of its maximum hit
// points.
class WangZiTwoBImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
