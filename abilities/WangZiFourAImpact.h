#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// The row's attributes for a strike on a target at or below (intParam below 1) or at or above
// (intParam 1 or more) countParam per cent of its hit points in its ledger.
class WangZiFourAImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
