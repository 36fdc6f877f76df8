#pragma once

#include "abilities/AbilityImpact.h"

namespace varnos {

// With the ability's chance, using an item that costs mana gives the owner the buff.
class UseItemBuffImpact : public AbilityImpact {
 public:
  PerformNodePtr OnUseItem(const BagItemData& item) override;
};

}  // namespace varnos
