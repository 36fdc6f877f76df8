#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/AbilityRows.h"
#include "tests/features/items/ItemsTestSupport.h"

namespace varnos::testing {

// Two abilities for the level-up window, over the item fixture's iron and fragments: a heal of
// three ranks (the first costing two iron and a fragment, the second three iron, the last
// nothing) and an ability of two ranks whose first costs nothing; and their texts.
struct AbilityLevelRows {
  static constexpr std::int32_t kHeal = 9490;
  static constexpr std::int32_t kFree = 9493;

  AbilityLevelRows() {
    AbilityData heal;
    heal.id = kHeal;
    heal.abilityType = AbilityType::Property;
    heal.icon = "icon_skill_heal";
    heal.nameLID = 9419490;
    heal.desLID = 9409490;
    heal.abilityRankIDs = "9490,9491,9492";
    AbilityData free = heal;
    free.id = kFree;
    free.icon = "icon_skill_wangzitwob";
    free.nameLID = 9419493;
    free.abilityRankIDs = "9494,9495";
    abilities = {heal, free};
    const std::string iron = std::to_string(ItemIds::kMat);
    const std::string fragment = std::to_string(ItemIds::kFragment);
    for (auto [id, need, heals] :
         {std::tuple{9490, iron + ",2;" + fragment + ",1", 10}, std::tuple{9491, iron + ",3", 20},
          std::tuple{9492, std::string(), 30}, std::tuple{9494, std::string(), 5},
          std::tuple{9495, std::string(), 6}}) {
      AbilityRankData rank;
      rank.id = id;
      rank.needItem = need;
      rank.intParam = heals;
      ranks.push_back(rank);
    }
    texts = {{93, "Level {0}"},
             {9419490, "Healing heart"},
             {9409490, "Heals {intParam}."},
             {9419493, "Quick step"}};
  }

  std::vector<AbilityData> abilities;
  std::vector<AbilityRankData> ranks;
  std::map<std::int32_t, std::string> texts;
};

}  // namespace varnos::testing
