#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// A death that counts as for NvLiZhuImpact may heal the owner; the chance is rolled only then.
class HpNvLiZhuImpact : public AbilityImpact {
 public:
  PerformNodePtr OnActorDie(Actor* dead) override;
};

}  // namespace varnos
