#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance at the end of each strike, the buff on every actor around the
// owner (camp filter rateParam, range kind roundParam, range intParam), credited to the owner.
class AttackAreaAddBuffImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
