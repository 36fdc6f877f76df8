#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// At a round start at or below countParam per cent of its maximum hit points the owner may
// heal; the chance is rolled only then.
class KongZhiFourAImpact : public AbilityImpact {
 public:
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
