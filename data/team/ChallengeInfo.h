#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/QuestRows.h"
#include "data/team/ClallengeType.h"
#include "platform/objects/PerRuntime.h"

namespace varnos {

// One challenge: its row and the progress the server reports.
class IComonIconInfo;

class ChallengeInfo {
 public:
  // The master challenge the player last entered while its award was set (the challenge
  // window's), 0 in a new runtime.
  static inline engine::PerRuntime<std::int32_t> lastRefightLevel;

  // The record of the row, or nullptr (logged) when the row is missing.
  static std::shared_ptr<ChallengeInfo> NewChallengeInfo(std::int32_t id);
  explicit ChallengeInfo(std::shared_ptr<const ChallengeData> row)
      : mChallengeData(std::move(row)) {}

  bool hasOpen = false;
  bool hasChallenge = false;
  std::int32_t combatCount = 0;

  bool hasAward() const { return mbHasAward; }
  // A change fires the bus event ChallengeReward with this record.
  void SetHasAward(bool value);

  const ChallengeData& challengeData() const { return *mChallengeData; }
  std::int32_t configID() const { return mChallengeData->id; }
  const std::string& sceneName() const { return mChallengeData->scene; }
  std::int32_t recommendLevel() const { return mChallengeData->recommendLevel; }
  std::int32_t noticeID() const { return mChallengeData->noticeID; }
  ClallengeType clallengeType() const {
    return static_cast<ClallengeType>(mChallengeData->challengeType);
  }
  std::int32_t copyType() const { return mChallengeData->copyType; }
  std::int32_t maxMobCount() const { return mChallengeData->maxMobCount; }
  std::int32_t buffID() const { return mChallengeData->buffID; }
  // The display name of the challenge's map, "??" without a map row.
  std::string mapName() const;
  std::string des() const;
  // Entries a day, 0 for no limit; a copy's limit is raised by the technology of its reward
  // kind.
  std::int32_t dayCount() const;
  std::int32_t leftCount() const { return dayCount() - combatCount; }
  // What a copy pays, as icon entries: the currency of its kind, then its materials.
  std::vector<std::shared_ptr<IComonIconInfo>> GetReward() const;

 private:
  std::shared_ptr<const ChallengeData> mChallengeData;
  bool mbHasAward = false;
};

}  // namespace varnos
