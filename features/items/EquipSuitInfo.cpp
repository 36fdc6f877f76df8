/*
 * Builds a suit from its table row, reading the ability from the row before the row is moved away.
 */
#include "features/items/EquipSuitInfo.h"

namespace varnos {

std::shared_ptr<EquipSuitInfo> EquipSuitInfo::NewEquipSuitInfo(
    std::shared_ptr<const EquipSuitData> row, ActorInfo& wearer) {
  auto suit = std::make_shared<EquipSuitInfo>();
  suit->mAbilityInfo = AbilityInfo::NewAbilityInfo(row->protectAbility, 1, &wearer);
  suit->mEquipSuitData = std::move(row);
  return suit;
}

}  // namespace varnos
