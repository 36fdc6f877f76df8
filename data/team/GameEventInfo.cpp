/*
 * Looks a game event up in the loaded tables and turns its text ids into text through the language
 * manager on each call, so no translated string is kept here.
 */
#include "data/team/GameEventInfo.h"

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

std::shared_ptr<GameEventInfo> GameEventInfo::NewGameEventInfo(std::int32_t id) {
  // Without a loader the event counts as missing, with the same log line.
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<GameEventData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the GameEventData id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<GameEventInfo>(std::move(row));
}

std::string GameEventInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLid);
}
std::string GameEventInfo::des() const {
  return LanguageManager::Instance().GetLanguage(row_->desLid);
}

}  // namespace varnos
