/*
 * Does the arithmetic of an attribute set on top of an ordered map. The single-value methods read
 * through GetAttributeValue, so an absent attribute takes part as 0, and the whole-set methods
 * apply them entry by entry. Results that could leave the 32-bit range are computed in 64 bits and
 * cut back by Wrap.
 */
#include "data/tables/AttributeProtectSet.h"

namespace varnos {

namespace {
// Keeps the low 32 bits: 2147483647 + 1 becomes -2147483648. Adding in 32-bit signed integers
// would be undefined behaviour instead.
std::int32_t Wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}
}  // namespace

std::int32_t AttributeProtectSet::GetAttributeValue(std::int32_t attribute) const {
  const std::int32_t* value = values_.Find(attribute);
  return value ? *value : 0;
}

bool AttributeProtectSet::SetAttributeValue(std::int32_t attribute, std::int32_t value) {
  // Read before the store, or the comparison would see the new value.
  std::int32_t before = GetAttributeValue(attribute);
  values_.Set(attribute, value);
  return before != value;
}

void AttributeProtectSet::AddAttributeValue(std::int32_t attribute, std::int32_t amount) {
  if (amount == 0) return;
  values_.Set(attribute, Wrap(std::int64_t{GetAttributeValue(attribute)} + amount));
}

void AttributeProtectSet::SubAttributeValue(std::int32_t attribute, std::int32_t amount) {
  if (amount == 0) return;
  values_.Set(attribute, Wrap(std::int64_t{GetAttributeValue(attribute)} - amount));
}

void AttributeProtectSet::SetAttributeProtectSet(const AttributeProtectSet* other) {
  // Without this return, Clear would empty the source before it is copied.
  if (other == this) return;
  values_.Clear();
  if (other) values_ = other->values_;
}

// The set itself is walked over a copy of its entries, which the walk changes.
void AttributeProtectSet::AddAttributeProtectSet(const AttributeProtectSet* other) {
  if (other == this) {
    const auto entries = other->values_.entries();
    for (const auto& [attribute, value] : entries) AddAttributeValue(attribute, value);
  } else if (other) {
    for (const auto& [attribute, value] : other->values_.entries())
      AddAttributeValue(attribute, value);
  }
}

// Taking a set from itself leaves its entries at 0, still counted. An attribute held only by the
// other set enters here negated: 4 becomes -4.
void AttributeProtectSet::SubAttributeProtectSet(const AttributeProtectSet* other) {
  if (other == this) {
    const auto entries = other->values_.entries();
    for (const auto& [attribute, value] : entries) SubAttributeValue(attribute, value);
  } else if (other) {
    for (const auto& [attribute, value] : other->values_.entries())
      SubAttributeValue(attribute, value);
  }
}

void AttributeProtectSet::Multiply(std::int32_t k) {
  for (const auto& [attribute, value] : values_.entries())
    if (value != 0) values_.Set(attribute, Wrap(std::int64_t{value} * k));
}

void AttributeProtectSet::Divide(std::int32_t k) {
  if (k == 0) return;
  // The 64-bit division also covers -2147483648 / -1, which overflows in 32 bits; here it wraps
  // back to -2147483648.
  for (const auto& [attribute, value] : values_.entries())
    if (value != 0) values_.Set(attribute, Wrap(std::int64_t{value} / k));
}

}  // namespace varnos
