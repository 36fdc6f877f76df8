#pragma once

#include <cstdint>

#include "abilities/AbilityImpact.h"

namespace varnos {

// At its owner's death, every living actor within maxIntParam cells (camps by roundParam) is
// healed (countParam not 0) or hurt, and may gain the buff, one roll each.
class ZiBaoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDeath(LifeTarget* attacker) override;
};

}  // namespace varnos
