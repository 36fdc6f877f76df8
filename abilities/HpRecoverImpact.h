#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// Healing over time: hpDamage plus hpDamagePercent of the maximum hit points at every round
// start of its living owner, raised by the owner's healing attributes.
class HpRecoverImpact : public BuffImpact {
 public:
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
