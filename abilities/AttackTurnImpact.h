#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// A life of intParam hits: the owner dies when its intParam-th attack lands on a target.
class AttackTurnImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
};

}  // namespace varnos
