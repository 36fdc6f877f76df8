#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A death within countParam cells (of an enemy with intParam 0, of the owner's camp with 1, of
// anyone otherwise) gives the owner the buff.
class NvLiZhuImpact : public AbilityImpact {
 public:
  PerformNodePtr OnActorDie(Actor* dead) override;

  // Whether the death counts for the ability: distance and camp.
  static bool Counts(const AbilityImpact& impact, const Actor& dead);
};

}  // namespace varnos
