#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// Damage over time at every round start of its living owner, scaled by the applier's attack
// ("atk", divided by intParam) and by the stacks, less the owner's defence; at least 1.
class HpDamageImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnEnterRound() override;

  static constexpr const char* kAttack = "atk";
};

}  // namespace varnos
