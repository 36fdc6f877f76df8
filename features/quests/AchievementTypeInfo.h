#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/QuestRows.h"
#include "features/quests/AchievementMainType.h"

namespace varnos {

class AchievementInfo;

// One achievement kind: its steps are the achievements kind id × 100 + 1 up to + count.
class AchievementTypeInfo {
 public:
  explicit AchievementTypeInfo(std::shared_ptr<const AchievementTypeData> row)
      : mAchievementTypeData(std::move(row)) {}

  std::int32_t configID() const { return mAchievementTypeData->id; }
  std::string name() const;
  AchievementMainType mainType() const {
    return static_cast<AchievementMainType>(mAchievementTypeData->mainType);
  }
  const AchievementTypeData& achievementTypeData() const { return *mAchievementTypeData; }

  // Every step that has a row (made through the manager on first use), in the order shown:
  // claimable first, then unfinished, then claimed, each by id.
  std::vector<std::shared_ptr<AchievementInfo>> GetAchievementInfos() const;
  // The order of GetAchievementInfos, one comparison for every kind.
  static bool SortBefore(const std::shared_ptr<AchievementInfo>& a,
                         const std::shared_ptr<AchievementInfo>& b);

 private:
  std::shared_ptr<const AchievementTypeData> mAchievementTypeData;
};

}  // namespace varnos
