/*
 * Makes a handbook entry's model on first use and asks LanguageManager for the description texts
 * on each call.
 */
#include "data/HandbookInfo.h"

#include "core/text/LanguageManager.h"

namespace varnos {

const ModelInfo& HandbookInfo::modelInfo() const {
  // mModelInfo is mutable so that this const getter can fill it.
  if (!mModelInfo) mModelInfo = ModelInfo::NewModelInfo(row_->modelID);
  return *mModelInfo;
}

std::string HandbookInfo::des1() const {
  return LanguageManager::Instance().GetLanguage(row_->des1Lid);
}

std::string HandbookInfo::des2() const {
  return LanguageManager::Instance().GetLanguage(row_->des2Lid);
}

std::string HandbookInfo::des3() const {
  return LanguageManager::Instance().GetLanguage(row_->des3Lid);
}

}  // namespace varnos
