#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance, a critical strike wounds the struck actor: the buff, carrying the
// critical damage as "damge".
class ZhongShangImpact : public AbilityImpact {
 public:
  static constexpr const char* kDamage = "damge";

  PerformNodePtr OnCritical(LifeTarget* hurter, DamageValue damage) override;
};

}  // namespace varnos
