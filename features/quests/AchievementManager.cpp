/*
 * Keeps achievement records by id and achievement kinds by main group. Init publishes the instance
 * and builds the groups from the table, while records are made on first request, whether by a
 * server message, an award or a finish query. Messages and awards change the records first and
 * then notify listeners.
 */
#include "features/quests/AchievementManager.h"

#include <string>

#include "core/base/Debuger.h"
#include "data/GameDataManager.h"
#include "data/assets/LoaderManager.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementTypeInfo.h"

namespace varnos {

void AchievementManager::Register() {
  GameDataManager::RegisterGameData(kRegistrationOrder, kFullName,
                                    [] { return std::make_shared<AchievementManager>(); });
}

AchievementManager::~AchievementManager() {
  // Cleared only while it still points to this object, so a manager destroyed after a newer one's
  // Init leaves the newer one in place.
  if (AchievementManager** live = instance_.find(); live && *live == this) *live = nullptr;
}

void AchievementManager::Init() {
  instance_ = this;
  // A repeated Init rebuilds the kinds without doubling them. Each group gets its list before rows
  // are read, so GetAchievementTypes returns an empty list, not null, for the five groups even
  // when the table is unavailable.
  mDicAchievementType.clear();
  for (AchievementMainType type :
       {AchievementMainType::partner, AchievementMainType::maoxian, AchievementMainType::live,
        AchievementMainType::zhizao, AchievementMainType::other})
    mDicAchievementType[type];
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<AchievementTypeData>() : std::nullopt;
  if (!rows) return;
  for (const auto& row : *rows) {
    auto list = mDicAchievementType.find(static_cast<AchievementMainType>(row->mainType));
    if (list == mDicAchievementType.end()) {
      Debuger::LogError("AchievementTypeData id = " + std::to_string(row->id) +
                        " has no main type (" + std::to_string(row->mainType) + "); left out");
      continue;
    }
    list->second.push_back(std::make_shared<AchievementTypeInfo>(row));
  }
}

std::shared_ptr<AchievementInfo> AchievementManager::FindAchievementInfo(std::int32_t id) {
  auto found = mDicAchievementInfo.find(id);
  if (found != mDicAchievementInfo.end()) return found->second;
  // A missing row is kept as absent: it is reported once.
  std::shared_ptr<AchievementInfo> info = AchievementInfo::NewAchievementInfo(id);
  mDicAchievementInfo.emplace(id, info);
  return info;
}

void AchievementManager::UpDataAchievementInfo(const std::vector<MsgAchievement>& list) {
  // Listeners run once, after the whole list is stored.
  for (const MsgAchievement& msg : list) AddAchievementInfo(msg);
  actionAchievementUpdate();
}

void AchievementManager::AddAchievementInfo(const MsgAchievement& msg) {
  if (auto info = FindAchievementInfo(msg.configID)) info->UpdateAchievementInfo(msg);
}

void AchievementManager::OnAward(std::int32_t configid) {
  auto info = FindAchievementInfo(configid);
  if (!info) return;
  // Set before the callback, so listeners already see the award as taken.
  info->hasAward = true;
  actionAchievementAward(info.get());
}

const std::vector<std::shared_ptr<AchievementTypeInfo>>* AchievementManager::GetAchievementTypes(
    AchievementMainType type) const {
  auto found = mDicAchievementType.find(type);
  return found == mDicAchievementType.end() ? nullptr : &found->second;
}

bool AchievementManager::HasFinish(std::int32_t configid) {
  auto info = FindAchievementInfo(configid);
  // An id without a row counts as unfinished.
  return info && info->hasFinish();
}

}  // namespace varnos
