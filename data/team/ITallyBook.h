#pragma once

#include <cstdint>

#include "data/tables/PropertyAtkType.h"
#include "data/tables/PropertyType.h"

namespace varnos {

// What the damage formula reads of a combat ledger: a property's value for the ledger's target
// while a turn is planned (rates and buffs included). The combat layer's ledger implements it.
class ITallyBook {
 public:
  virtual ~ITallyBook() = default;
  virtual std::int32_t GetProperty(PropertyType type) const = 0;

  // The attack and defence property of an attack type; 0 for any other value.
  std::int32_t GetAtk(PropertyAtkType type) const;
  std::int32_t GetDef(PropertyAtkType type) const;
  // Armour penetration counts for physical attacks only.
  std::int32_t GetPoJia(PropertyAtkType type) const {
    return type == PropertyAtkType::Physical ? GetProperty(PropertyType::PoJia) : 0;
  }
};

}  // namespace varnos
