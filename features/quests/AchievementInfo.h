#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/QuestRows.h"
#include "data/team/MsgAchievement.h"
#include "features/quests/AchievementType.h"

namespace varnos {

// One achievement: its row and the progress the server reports. For a map achievement the
// progress is the number of maps done and the flag word says which.
class AchievementInfo {
 public:
  // The record of the row with no progress, or nullptr (logged) when the row is missing.
  static std::shared_ptr<AchievementInfo> NewAchievementInfo(std::int32_t configid);
  explicit AchievementInfo(std::shared_ptr<const AchievementData> row)
      : mAchievementData(std::move(row)) {}

  void UpdateAchievementInfo(const MsgAchievement& msg);

  std::int32_t progress() const { return mProgress; }
  // A new value is kept at most at the condition's value.
  void SetProgress(std::int32_t value);
  bool hasAward = false;
  bool hasFinish() const;

  std::string name() const;
  std::string desStr() const;
  // The maps of a map achievement, each white when done and red when not, one blank apart.
  std::string mapStr() const;
  // Bit `idx` (modulo 32) of the flag word.
  bool HasFlag(std::int32_t idx) const;
  std::int32_t flagValue() const { return mFlagValue; }

  std::int32_t configID() const { return mAchievementData->id; }
  AchievementType achievementType() const {
    return static_cast<AchievementType>(mAchievementData->conditionType);
  }
  std::int32_t conditionValue() const { return mAchievementData->conditionValue; }
  std::int32_t conditionParam() const { return mAchievementData->conditionParam; }
  std::int32_t rewardID() const { return mAchievementData->rewardID; }
  std::int32_t addAchievementPoint() const { return mAchievementData->point; }
  std::string gameCenterID() const { return std::to_string(mAchievementData->id); }
  const AchievementData& achievementData() const { return *mAchievementData; }

  // The text of a placeholder of the name and description.
  std::string GetDataString(std::string_view name) const;

 private:
  std::string Filled(std::int32_t lid) const;

  std::shared_ptr<const AchievementData> mAchievementData;
  std::int32_t mProgress = 0;
  std::int32_t mFlagValue = 0;
};

}  // namespace varnos
