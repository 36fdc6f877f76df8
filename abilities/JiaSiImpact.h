#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// Feigned death instead of dying, for intParam rounds counted down at the owner's round starts.
// A death while still feigning is not averted.
class JiaSiImpact : public AbilityImpact {
 public:
  PerformNodePtr OnDeath(LifeTarget* attacker) override;
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
