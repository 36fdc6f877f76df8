/*
 * Pairs a shared, read-only table row with the changing progress of one achievement and derives
 * the rest from the two on demand. A server message sets progress, flag word and reward mark
 * together, and the row's condition type decides how progress is read and compared. Texts pass
 * through Filled, which fetches the language string and lets GetDataString answer its
 * placeholders.
 */
#include "features/quests/AchievementInfo.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "platform/base/Color.h"
#include "platform/base/Text.h"

namespace varnos {

std::shared_ptr<AchievementInfo> AchievementInfo::NewAchievementInfo(std::int32_t configid) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<AchievementData>(configid) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the AchievementData id = " + std::to_string(configid));
    return nullptr;
  }
  return std::make_shared<AchievementInfo>(std::move(row));
}

void AchievementInfo::UpdateAchievementInfo(const MsgAchievement& msg) {
  if (achievementType() == AchievementType::mapChallenge) {
    // The message carries a bit mask here: 11 (binary 1011) gives a progress of 3, and the mask
    // itself is kept for HasFlag.
    mProgress = Utils::BitCount(msg.progress);
    mFlagValue = msg.progress;
  } else {
    // The server's count is kept as it is: a finished achievement may have gone past its value.
    mProgress = msg.progress;
    mFlagValue = 0;
  }
  hasAward = msg.reward;
}

// The flag word is not touched, so only a server message changes which maps count as done.
void AchievementInfo::SetProgress(std::int32_t value) {
  if (value == mProgress) return;
  mProgress = std::min(value, conditionValue());
}

// With a condition value of 10, rank 3 finishes while ranks 11 and 0 do not; for the other kinds
// 10 or more finishes.
bool AchievementInfo::hasFinish() const {
  // A rank: smaller is better, 0 is no rank at all.
  if (achievementType() == AchievementType::rank)
    return mProgress != 0 && mProgress <= conditionValue();
  return mProgress >= conditionValue();
}

bool AchievementInfo::HasFlag(std::int32_t idx) const {
  // The unsigned casts keep the remainder within 0 to 31, so the shift is defined for every index:
  // 33 reads bit 1.
  const std::uint32_t bit = static_cast<std::uint32_t>(idx) % 32u;
  return (static_cast<std::uint32_t>(mFlagValue) >> bit & 1u) != 0;
}

std::string AchievementInfo::name() const { return Filled(mAchievementData->nameLid); }

std::string AchievementInfo::desStr() const { return Filled(mAchievementData->desLid); }

std::string AchievementInfo::Filled(std::int32_t lid) const {
  return Utils::GetFormatStr(LanguageManager::Instance().GetLanguage(lid),
                             [this](const std::string& name) { return GetDataString(name); });
}

std::string AchievementInfo::GetDataString(std::string_view name) const {
  const AchievementData& row = *mAchievementData;
  // The last two digits of the row id are the number: id 1203 asks for the numeral of 3.
  if (name == "rome") return GameUtils::GetRomeNumber(row.id % 100);
  if (name == "value") return " " + std::to_string(row.conditionValue) + " ";
  if (name == "mobname") return GameUtils::GetMobName(row.conditionParam);
  if (name == "partnername") return GameUtils::GetPartnerName(row.conditionParam);
  if (name == "qualityname") return LanguageManager::Instance().GetQualityName(row.conditionParam);
  if (name == "mapgroup") {
    LoaderManager* loader = LoaderManager::Instance();
    auto group = loader ? loader->GetConfigData<MapGroupData>(row.conditionParam) : nullptr;
    return group ? LanguageManager::Instance().GetLanguage(group->nameLid) : "";
  }
  // An unlisted name comes back unchanged instead of empty.
  return std::string(name);
}

std::string AchievementInfo::mapStr() const {
  static const engine::Color kDone(1, 1, 1, 1);
  static const engine::Color kOpen(1, 0, 0, 1);
  LoaderManager* loader = LoaderManager::Instance();
  std::string out;
  std::int32_t i = 0;
  // Empty fields are dropped before counting and take no bit: in "a,,b" the scene b reads bit 1.
  for (std::string_view scene :
       engine::Split(mAchievementData->conditionStringParam, ",", engine::EmptyFields::Drop)) {
    // A scene without a map row still takes its bit.
    auto map = loader ? loader->GetStringConfigData<MapData>(scene) : nullptr;
    if (map) {
      if (!out.empty()) out += ' ';
      out += GameUtils::GetColorFormatString(GameUtils::GetSceneName(*map),
                                             HasFlag(i) ? kDone : kOpen);
    }
    ++i;
  }
  return out;
}

}  // namespace varnos
