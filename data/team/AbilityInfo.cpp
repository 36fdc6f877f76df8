#include "data/team/AbilityInfo.h"

#include <string>

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"

namespace varnos {

std::shared_ptr<AbilityInfo> AbilityInfo::NewAbilityInfo(std::int64_t id, std::int32_t configId,
                                                         std::int32_t level) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<AbilityData>(configId) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the AbilityData id = " + std::to_string(configId));
    return nullptr;
  }
  auto info = std::make_shared<AbilityInfo>(id, std::move(row));
  info->SetLevel(level);
  return info;
}

AbilityInfo::AbilityInfo(std::int64_t id, std::shared_ptr<const AbilityData> row)
    : id_(id), row_(std::move(row)) {}

void AbilityInfo::SetLevel(std::int32_t value) {
  if (value == level_) return;
  level_ = value;
  rank_.reset();
  if (level_ < 1) return;
  LoaderManager* loader = LoaderManager::Instance();
  rank_ = loader ? loader->GetConfigData<AbilityRankData>(row_->GetRankID(level_)) : nullptr;
  if (!rank_)
    Debuger::LogError("Ability ID = " + std::to_string(row_->id) +
                      " Can not find the level = " + std::to_string(level_));
}

std::shared_ptr<const AttributeProtectSet> AbilityInfo::propertySet() const {
  if (!rank_) return nullptr;
  return GameUtils::GetPropertyAttributeSet(rank_->propertyID, false);
}

}  // namespace varnos
