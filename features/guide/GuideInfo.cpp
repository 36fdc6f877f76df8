/*
 * Builds a group from its table row and makes its first step from startid. NewGuideInfo checks the
 * row first, as the constructor reads it without a test.
 */
#include "features/guide/GuideInfo.h"

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"
#include "features/guide/GuideManager.h"

namespace varnos {

GuideInfo::GuideInfo(std::shared_ptr<const GuideGroupData> data) : mData(std::move(data)) {
  guide = GuideManager::NewGuide(mData->startid);
  if (!guide)
    Debuger::LogError(" " + std::to_string(mData->id) + " can not find " +
                      std::to_string(mData->startid));
}

GuideInfo::~GuideInfo() {
  // The step can be missing or not shown, and then there is nothing to finish.
  if (guide && guide->hasShow()) guide->Finish();
}

std::unique_ptr<GuideInfo> GuideInfo::NewGuideInfo(std::int32_t id) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<GuideGroupData>(id) : nullptr;
  if (!row) {
    Debuger::LogError("Can not find the GuideGroupData id = " + std::to_string(id));
    return nullptr;
  }
  return std::make_unique<GuideInfo>(std::move(row));
}

}  // namespace varnos
