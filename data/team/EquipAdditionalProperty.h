#pragma once

#include <cstdint>

#include "data/tables/PropertyType.h"

namespace varnos {

// One (attribute, value) line of an equipment piece's properties.
class EquipAdditionalProperty {
 public:
  EquipAdditionalProperty(PropertyType type, std::int32_t amount)
      : attribute(type), value(amount) {}

  PropertyType attribute;
  std::int32_t value;
};

}  // namespace varnos
