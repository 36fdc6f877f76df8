#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At its owner's death, up to countParam fire walls on random free floors within roundParam
// cells: not under the owner, nor where a layer-2 object or a non-actor on the actor layer
// stands.
class ZiBaoTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDeath(LifeTarget* attacker) override;
};

}  // namespace varnos
