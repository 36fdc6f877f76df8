#pragma once

#include <cstdint>

#include "core/base/OrderedMap.h"

namespace varnos {

// A light map of attribute id to a signed count, with the adding rules of AttributeProtectSet:
// equipment counts in it how often each attribute occurs among an item's base properties.
class AttributeSet {
 public:
  std::int32_t GetAttributeValue(std::int32_t attribute) const {
    const std::int32_t* value = values_.Find(attribute);
    return value ? *value : 0;
  }
  // An amount of 0 changes nothing and adds no entry; sums wrap at 32 bits.
  void AddAttributeValue(std::int32_t attribute, std::int32_t amount) {
    if (amount == 0) return;
    auto sum = static_cast<std::uint32_t>(GetAttributeValue(attribute)) +
               static_cast<std::uint32_t>(amount);
    values_.Set(attribute, static_cast<std::int32_t>(sum));
  }
  std::int32_t Count() const { return static_cast<std::int32_t>(values_.size()); }

  const OrderedMap<std::int32_t, std::int32_t>& values() const { return values_; }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

 private:
  OrderedMap<std::int32_t, std::int32_t> values_;
};

}  // namespace varnos
