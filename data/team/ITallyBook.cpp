/*
 * Maps an attack kind to the matching attack or defence property and reads it through the ledger's
 * virtual GetProperty. Both functions hold no state, so the result is whatever the implementing
 * ledger reports at that moment.
 */
#include "data/team/ITallyBook.h"

namespace varnos {

std::int32_t ITallyBook::GetAtk(PropertyAtkType type) const {
  switch (type) {
    case PropertyAtkType::Physical:
      return GetProperty(PropertyType::PhysicalAttack);
    case PropertyAtkType::Fire:
      return GetProperty(PropertyType::FireAttack);
    case PropertyAtkType::Thunder:
      return GetProperty(PropertyType::ThunderAttack);
    case PropertyAtkType::Poison:
      return GetProperty(PropertyType::PoisonAttack);
    case PropertyAtkType::Ice:
      return GetProperty(PropertyType::IceAttack);
  }
  // Reached only by a value outside the five cases, such as a number cast to the enum; GetProperty
  // is then not called.
  return 0;
}

std::int32_t ITallyBook::GetDef(PropertyAtkType type) const {
  switch (type) {
    case PropertyAtkType::Physical:
      return GetProperty(PropertyType::PhysicalDefense);
    case PropertyAtkType::Fire:
      return GetProperty(PropertyType::FireDefense);
    case PropertyAtkType::Thunder:
      return GetProperty(PropertyType::ThunderDefense);
    case PropertyAtkType::Poison:
      return GetProperty(PropertyType::PoisonDefense);
    case PropertyAtkType::Ice:
      return GetProperty(PropertyType::IceDefense);
  }
  return 0;
}

}  // namespace varnos
