#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At every round start a monster near a floor (roundParam 0) or an actor-layer object (1) of
// type rateParam within countParam cells of its cell changes into the monster intParam.
class XingTaiImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
