#pragma once

#include <cstdint>

#include "core/base/OrderedMap.h"
#include "data/tables/PropertyType.h"

namespace varnos {

// Integer attribute values keyed by attribute number (the values of PropertyType, though any
// integer is accepted); an attribute the set does not hold reads as 0. Entries are only removed
// all together (Clear): an entry whose value became 0 stays and counts. Copies are independent of
// their source. All arithmetic wraps at 32 bits and divides truncating toward zero, like the
// game's other attribute arithmetic.
class AttributeProtectSet {
 public:
  AttributeProtectSet() = default;
  // A copy of `other`, zero entries included; from nullptr an empty set.
  explicit AttributeProtectSet(const AttributeProtectSet* other) {
    if (other) values_ = other->values_;
  }

  std::int32_t GetAttributeValue(std::int32_t attribute) const;
  std::int32_t GetAttributeValue(PropertyType type) const {
    return GetAttributeValue(static_cast<std::int32_t>(type));
  }
  // True when the stored value differs from the one before (an absent attribute counting as 0).
  bool SetAttributeValue(std::int32_t attribute, std::int32_t value);
  bool SetAttributeValue(PropertyType type, std::int32_t value) {
    return SetAttributeValue(static_cast<std::int32_t>(type), value);
  }
  // An amount of 0 changes nothing and adds no entry.
  void AddAttributeValue(std::int32_t attribute, std::int32_t amount);
  void AddAttributeValue(PropertyType type, std::int32_t amount) {
    AddAttributeValue(static_cast<std::int32_t>(type), amount);
  }
  void SubAttributeValue(std::int32_t attribute, std::int32_t amount);
  void SubAttributeValue(PropertyType type, std::int32_t amount) {
    SubAttributeValue(static_cast<std::int32_t>(type), amount);
  }

  // The whole-set forms; nullptr changes nothing (SetAttributeProtectSet leaves the set empty).
  // The argument may be the set itself.
  void SetAttributeProtectSet(const AttributeProtectSet* other);
  void AddAttributeProtectSet(const AttributeProtectSet* other);
  void SubAttributeProtectSet(const AttributeProtectSet* other);
  // Every non-zero value times or divided by k; zero entries stay 0. A divisor of 0 changes
  // nothing.
  void Multiply(std::int32_t k);
  void Divide(std::int32_t k);
  friend AttributeProtectSet operator*(const AttributeProtectSet& set, std::int32_t k) {
    AttributeProtectSet product(set);
    product.Multiply(k);
    return product;
  }

  void Clear() { values_.Clear(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(values_.size()); }

  // In the order the attributes were first set.
  const OrderedMap<std::int32_t, std::int32_t>& values() const { return values_; }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }

  friend bool operator==(const AttributeProtectSet&, const AttributeProtectSet&) = default;

 private:
  OrderedMap<std::int32_t, std::int32_t> values_;
};

}  // namespace varnos
