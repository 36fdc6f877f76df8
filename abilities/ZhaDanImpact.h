#pragma once

#include "abilities/BuffImpact.h"

namespace varnos {

// A bomb on its carrier: at the end of the round that also ends the buff (every round for a
// buff without a round limit) it blasts every living target on the nine cells around the
// carrier's ledger cell, the carrier included, with the poison kind's damage.
class ZhaDanImpact : public BuffImpact {
 public:
  static constexpr const char* kEffect = "zhadan";
  static constexpr const char* kSound = "zhadan";

  void OnStartBuff(const BuffParams* params) override;
  PerformNodePtr OnExitRound() override;
};

}  // namespace varnos
