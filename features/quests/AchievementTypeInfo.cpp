/*
 * Lists the steps of one achievement kind by building their ids, fetching the records through the
 * manager and sorting them for display. The list is built anew on each call, so it follows the
 * current finish and award state.
 */
#include "features/quests/AchievementTypeInfo.h"

#include <algorithm>

#include "core/text/LanguageManager.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementManager.h"

namespace varnos {

std::string AchievementTypeInfo::name() const {
  return LanguageManager::Instance().GetLanguage(mAchievementTypeData->nameLid);
}

bool AchievementTypeInfo::SortBefore(const std::shared_ptr<AchievementInfo>& a,
                                     const std::shared_ptr<AchievementInfo>& b) {
  if (a->hasAward != b->hasAward) return !a->hasAward;
  const bool finishedA = a->hasFinish();
  const bool finishedB = b->hasFinish();
  if (finishedA != finishedB) return finishedA;
  return a->configID() < b->configID();
}

std::vector<std::shared_ptr<AchievementInfo>> AchievementTypeInfo::GetAchievementInfos() const {
  std::vector<std::shared_ptr<AchievementInfo>> list;
  AchievementManager* manager = AchievementManager::Instance();
  if (!manager) return list;
  const std::int32_t count = mAchievementTypeData->count;
  // A negative count would turn into a huge size in the cast, so it reserves nothing.
  list.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  // Kind 12 with a count of 3 asks for 1201, 1202 and 1203; a null record is skipped.
  for (std::int32_t i = 1; i <= count; ++i)
    if (auto info = manager->FindAchievementInfo(configID() * 100 + i)) list.push_back(info);
  std::sort(list.begin(), list.end(), &AchievementTypeInfo::SortBefore);
  return list;
}

}  // namespace varnos
