#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At its owner's death the killer, when it is an actor still alive, may gain the buff.
class YuanQiImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDeath(LifeTarget* attacker) override;
};

}  // namespace varnos
