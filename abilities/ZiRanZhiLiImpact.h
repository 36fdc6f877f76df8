#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A landed strike may call the monster intParam out of one random wall of type rateParam
// within countParam cells.
class ZiRanZhiLiImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
};

}  // namespace varnos
