/*
 * Puts the reported progress of a challenge together with its row to give its texts, its daily
 * limit and its reward icons. NewChallengeInfo yields a record only when the row exists, so the
 * other methods use the row unchecked. The daily limit is worked out again on each call, and
 * leftCount in the header subtracts the fights from it.
 */
#include "data/team/ChallengeInfo.h"

#include "core/base/Debuger.h"
#include "core/events/EventGenerator.h"
#include "core/text/LanguageManager.h"
#include "core/text/SharesUtil.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "data/team/ITechnology.h"
#include "data/team/ItemInfo.h"
#include "data/team/PropertyIconInfo.h"

namespace varnos {

std::shared_ptr<ChallengeInfo> ChallengeInfo::NewChallengeInfo(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<ChallengeData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the ChallengeData id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<ChallengeInfo>(std::move(row));
}

void ChallengeInfo::SetHasAward(bool value) {
  // Setting the same value again fires nothing. On a change the field is written before the event,
  // so listeners that query the record see the new state.
  if (value == mbHasAward) return;
  mbHasAward = value;
  EventGenerator::FireEvent(GeneratorType::ChallengeReward, this);
}

std::string ChallengeInfo::mapName() const {
  LoaderManager* loader = LoaderManager::Instance();
  auto map = loader ? loader->GetStringConfigData<MapData>(mChallengeData->scene) : nullptr;
  return map ? GameUtils::GetSceneName(*map) : "??";
}

std::string ChallengeInfo::des() const {
  return LanguageManager::Instance().GetLanguage(mChallengeData->desLid);
}

// A copy with a row limit of 3 and a technology number of 2 allows 5 entries; a master challenge
// with the same row stays at 3.
std::int32_t ChallengeInfo::dayCount() const {
  std::int32_t count = mChallengeData->dayCount;
  // No limit stays no limit: a bonus raises only a limit the row sets.
  if (mChallengeData->challengeType != 1 || count == 0) return count;
  // Copy bonuses: 20 experience, 21 gold, 22 money, 19 materials.
  switch (mChallengeData->copyType) {
    case 0:
      return count + ITechnology::NumById(20);
    case 1:
      return count + ITechnology::NumById(21);
    case 2:
      return count + ITechnology::NumById(22);
    default:
      return count + ITechnology::NumById(19);
  }
}

std::vector<std::shared_ptr<IComonIconInfo>> ChallengeInfo::GetReward() const {
  std::vector<std::shared_ptr<IComonIconInfo>> list;
  // The currency icon goes in first with a count of 1; copy types outside 0 to 2 contribute no
  // currency and show materials alone.
  switch (mChallengeData->copyType) {
    case 2:
      list.push_back(std::make_shared<PropertyIconInfo>(PropertyName::money, 1));
      break;
    case 1:
      list.push_back(std::make_shared<PropertyIconInfo>(PropertyName::gold, 1));
      break;
    case 0:
      list.push_back(std::make_shared<PropertyIconInfo>(PropertyName::exp, 1));
      break;
    default:
      break;
  }
  if (mChallengeData->mats.empty()) return list;
  // Ids that produce no item are skipped, so the list can be shorter than the row's material text.
  for (std::int32_t id : SharesUtil::GetIntListByComma(mChallengeData->mats))
    if (auto item = ItemInfo::NewItemInfo(id)) list.push_back(std::move(item));
  return list;
}

}  // namespace varnos
