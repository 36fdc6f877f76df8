#pragma once

#include <cstdint>

#include "data/tables/PropertyAtkType.h"

namespace varnos {

// The result of one hit.
struct DamageValue {
  PropertyAtkType atkType = PropertyAtkType::Physical;
  bool isCritical = false;
  std::int32_t damageValue = 0;

  friend bool operator==(const DamageValue&, const DamageValue&) = default;
};

}  // namespace varnos
