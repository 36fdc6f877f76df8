#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// A life of intParam rounds: the owner dies at the start of its intParam-th round.
class LifeTurnImpact : public BuffImpact {
 public:
  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnEnterRound() override;
};

}  // namespace varnos
