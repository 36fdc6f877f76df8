#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// Extra turns: countParam more turns in a round, with the ability's chance, unless intParam is
// above 0 and the owner still has at least intParam per cent of its hit points (then without a
// roll). The second and later turns of a round strike for rateParam per cent, at least 1.
class LianJiImpact : public AbilityImpact {
 public:
  std::int32_t StartAttackCount() override;
  PerformNodePtr ReCalculateDamage(LifeTarget* hurter, DamageValue& damage) override;
};

}  // namespace varnos
