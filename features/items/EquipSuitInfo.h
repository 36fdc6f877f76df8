#pragma once

#include <memory>

#include "data/tables/ItemRows.h"
#include "data/team/AbilityInfo.h"

namespace varnos {

class ActorInfo;

// One active suit of a wearer: its row (a socket colour, how many filled sockets of it, an
// ability) and the suit's ability at level 1, built when the suit became active.
class EquipSuitInfo {
 public:
  // The suit of the row with its ability; the ability is nullptr (logged by its factory) when
  // the ability row is missing.
  static std::shared_ptr<EquipSuitInfo> NewEquipSuitInfo(std::shared_ptr<const EquipSuitData> row,
                                                         ActorInfo& wearer);

  const EquipSuitData& equipSuitData() const { return *mEquipSuitData; }
  const std::shared_ptr<AbilityInfo>& abilityInfo() const { return mAbilityInfo; }

 private:
  std::shared_ptr<const EquipSuitData> mEquipSuitData;
  std::shared_ptr<AbilityInfo> mAbilityInfo;
};

}  // namespace varnos
