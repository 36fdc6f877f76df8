#pragma once

#include <cstdint>

#include "abilities/AbilityImpact.h"

namespace varnos {

// Damage of the ability's element hurts the owner rateParam per cent less, at least 1.
class TuLongDefenseTwoImpact : public AbilityImpact {
 public:
  PerformNodePtr OnHurt(LifeTarget* attacker, DamageValue& damage) override;

  // (100 - percent) per cent of the value, at least 1.
  static std::int32_t Reduce(std::int32_t value, std::int32_t percent);
};

}  // namespace varnos
