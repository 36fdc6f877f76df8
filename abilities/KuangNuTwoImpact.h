#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At each round start of the owner, the row's attributes once for every step of rateParam per
// cent of its maximum hit points that it has lost, a begun step counting whole.
class KuangNuTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
