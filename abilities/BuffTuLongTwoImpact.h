#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

// Strikes on an actor deal rateParam per cent when the subject (the target when intParam is not
// 0, else the owner) carries a buff of a listed type (countParam 0; stringParam's types) or
// sleeps in its ledger (countParam 1).
class BuffTuLongTwoImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  PerformNodePtr ReCalculateDamage(LifeTarget* hurter, DamageValue& damage) override;

 private:
  std::vector<std::int32_t> mListBuff;
};

}  // namespace varnos
