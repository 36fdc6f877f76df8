#include "data/tables/AttributeProtectSet.h"

namespace varnos {

std::int32_t AttributeProtectSet::GetAttributeValue(std::int32_t attribute) const {
  const std::int32_t* value = values_.Find(attribute);
  return value ? *value : 0;
}

bool AttributeProtectSet::SetAttributeValue(std::int32_t attribute, std::int32_t value) {
  std::int32_t before = GetAttributeValue(attribute);
  values_.Set(attribute, value);
  return before != value;
}

void AttributeProtectSet::AddAttributeProtectSet(const AttributeProtectSet* other) {
  if (!other) return;
  // Setting keys that exist changes values in place, so adding a set to itself is safe too.
  for (const auto& [attribute, value] : other->values_) {
    auto sum = static_cast<std::uint32_t>(GetAttributeValue(attribute)) +
               static_cast<std::uint32_t>(value);
    values_.Set(attribute, static_cast<std::int32_t>(sum));
  }
}

}  // namespace varnos
