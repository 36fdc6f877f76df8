#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A dodge may heal its owner.
class NvJianFourBImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDodge(LifeTarget* attacker) override;
};

}  // namespace varnos
