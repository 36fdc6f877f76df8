#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

// The row's attributes for a strike on an actor when the subject (the target when intParam is
// not 0, else the owner) carries a buff of a listed type (countParam 0) or sleeps in its ledger
// (countParam 1). The buff types are stringParam's, read when the ability becomes active.
class BuffTuLongImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  PerformNodePtr OnHitTarget(LifeTarget* hurter) override;
  PerformNodePtr OnEndHitTarget(LifeTarget* hurter, DamageValue damage) override;

 private:
  std::vector<std::int32_t> mListBuff;
};

}  // namespace varnos
