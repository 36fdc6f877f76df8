#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

// The row's attributes while the owner is hurt by an actor, when the subject (the attacker when
// intParam is not 0, else the owner) carries a buff of a listed type (stringParam). Set before
// the damage is computed, so it counts in the damage taken; cleared once the owner is hurt.
class BuffTuLongDefenseImpact : public AbilityImpact {
 public:
  void OnAbilityActive() override;
  PerformNodePtr OnStartHurt(LifeTarget* attacker) override;
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;

 private:
  std::vector<std::int32_t> mListBuff;
};

}  // namespace varnos
