#include "data/team/CombinInfo.h"

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

std::shared_ptr<CombinInfo> CombinInfo::NewCombinInfo(std::int32_t id, std::int32_t level,
                                                      std::int32_t upgrade) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<CombinData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the Combin id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<CombinInfo>(std::move(row), level, upgrade);
}

std::shared_ptr<CombinInfo> CombinInfo::NewCombinInfo(const MsgCombin& msg) {
  auto info = NewCombinInfo(msg.configID, msg.level, msg.upgrade);
  if (!info) return nullptr;
  info->makeLevel = msg.makeLevel;
  info->makeExp = msg.makeExp;
  info->useLevel = msg.useLevel;
  info->useExp = msg.useExp;
  return info;
}

}  // namespace varnos
