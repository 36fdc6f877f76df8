#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At its owner's death, every other living actor that has an ability of the same row gains the
// buff.
class FuChouImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDeath(LifeTarget* attacker) override;
};

}  // namespace varnos
