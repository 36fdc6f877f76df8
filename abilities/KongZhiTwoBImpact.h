#pragma once

#include "abilities/KongZhiTwoAImpact.h"

namespace varnos {

// As KongZhiTwoAImpact, the heal going to the camps the owner fights.
class KongZhiTwoBImpact : public KongZhiTwoAImpact {
 protected:
  std::array<AttackTargetCamp, 2> HealedCamps() const override;
};

}  // namespace varnos
