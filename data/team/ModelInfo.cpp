#include "data/team/ModelInfo.h"

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"

namespace varnos {

ModelInfo ModelInfo::NewModelInfo(std::int32_t modelId) {
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<ModelData>(modelId) : nullptr;
  if (!row) Debuger::LogError("Can not find the ModelData id = " + std::to_string(modelId));
  return ModelInfo(std::move(row));
}

std::string ModelInfo::actorPath() const {
  if (!mModelData || mModelData->actorPath.empty()) return {};
  return std::string(kActorRoot) + mModelData->actorPath;
}

std::string ModelInfo::GetPreview(PreviewType type) const {
  if (!mModelData) return {};
  return std::string(kPreviewRoot) +
         (type == PreviewType::talk ? mModelData->talkPreview : mModelData->uiPreview);
}

}  // namespace varnos
