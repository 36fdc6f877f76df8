#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// When the owner is hurt it may call the monster intParam out of every wall of type rateParam
// within countParam cells (an empty node when there is none).
class ZiRanShouHuImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
};

}  // namespace varnos
