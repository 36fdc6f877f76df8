#pragma once

#include <cstdint>

#include "core/base/OrderedMap.h"
#include "data/tables/PropertyType.h"

namespace varnos {

// Integer attribute values keyed by attribute number (the values of PropertyType); an attribute
// the set does not hold reads as 0. Copies are independent of their source. Sums wrap at 32 bits
// like the game's other attribute arithmetic.
class AttributeProtectSet {
 public:
  std::int32_t GetAttributeValue(std::int32_t attribute) const;
  std::int32_t GetAttributeValue(PropertyType type) const {
    return GetAttributeValue(static_cast<std::int32_t>(type));
  }
  // True when the stored value differs from the one before (an absent attribute counting as 0).
  bool SetAttributeValue(std::int32_t attribute, std::int32_t value);
  // Adds every value of `other` to the same attributes here; nullptr adds nothing.
  void AddAttributeProtectSet(const AttributeProtectSet* other);
  void Clear() { values_ = {}; }

  // In the order the attributes were first set.
  const OrderedMap<std::int32_t, std::int32_t>& values() const { return values_; }

 private:
  OrderedMap<std::int32_t, std::int32_t> values_;
};

}  // namespace varnos
