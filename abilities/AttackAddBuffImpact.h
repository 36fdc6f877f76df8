#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance at the end of each strike: the buff on the struck actor
// (intParam 0) or on the owner, credited to the struck actor (intParam 1).
class AttackAddBuffImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
