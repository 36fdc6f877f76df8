#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At each round end the owner gives itself the buff while its shown hit points are at or below
// (intParam below 1) or at or above (intParam 1 or more) countParam per cent of its maximum,
// and takes it back otherwise; with roundParam above 0 its model grows to roundParam per cent
// meanwhile.
class WangZiFourBImpact : public AbilityImpact {
 public:
  PerformNodePtr OnExitRound() override;
};

}  // namespace varnos
