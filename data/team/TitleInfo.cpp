/*
 * Makes a title record over a shared configuration row and looks up its texts and quality colour
 * from that row on each call, so the record stores no text of its own.
 */
#include "data/team/TitleInfo.h"

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/team/GameUtils.h"

namespace varnos {

std::shared_ptr<TitleInfo> TitleInfo::NewTitleInfo(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  // A missing loader and a missing row end the same way, with a logged error and nullptr, so a
  // record made here has a row to read.
  auto row = loader ? loader->GetConfigData<TitleData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("can not find the title id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_shared<TitleInfo>(std::move(row));
}

std::string TitleInfo::name() const {
  return LanguageManager::Instance().GetLanguage(row_->nameLid);
}

std::string TitleInfo::des() const { return LanguageManager::Instance().GetLanguage(row_->desLid); }

std::string TitleInfo::awardStr() const {
  return LanguageManager::Instance().GetLanguage(row_->awardLid);
}

engine::Color TitleInfo::qualityColor() const { return GameUtils::GetQualityColor(row_->quality); }

}  // namespace varnos
