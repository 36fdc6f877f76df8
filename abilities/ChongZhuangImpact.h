#pragma once

#include <cstdint>
#include <vector>

#include "abilities/AbilityImpact.h"

namespace varnos {

// A charge. A hurt owner that is not immobile and stands within its track range of its last
// cell may gain the charge buff; in the first round of that buff it takes its turn to run up to
// countParam free cells ahead and strike what stands one cell further: an actor takes intParam
// damage, a wall of a listed type (stringParam) gives the owner the buff maxIntParam.
class ChongZhuangImpact : public AbilityImpact {
 public:
  static constexpr const char* kImpactEffect = "DeathEffect";
  static constexpr std::int32_t kTextSize = 16;

  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;
  PerformNodePtr OnBehaviorAI(bool& turnTaken) override;
  void OnAbilityActive() override;

 private:
  std::vector<std::int32_t> mListWall;
};

}  // namespace varnos
