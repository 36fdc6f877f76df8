#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At each round start of the owner, its attack of the ability's element becomes intParam for
// every actor of its camp within countParam cells, itself included.
class NvLiZhuTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
