#include "data/team/LiveSkillInfo.h"

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

std::shared_ptr<LiveSkillInfo> LiveSkillInfo::NewLiveSkillInfo(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<LiveSkillData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("can not find the LiveSkillData id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<LiveSkillInfo>(std::move(row));
}

}  // namespace varnos
