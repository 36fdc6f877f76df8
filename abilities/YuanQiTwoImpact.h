#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At its owner's death the first monster of config id intParam may gain the buff.
class YuanQiTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDeath(LifeTarget* attacker) override;
};

}  // namespace varnos
