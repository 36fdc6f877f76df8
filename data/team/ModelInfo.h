#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/CharacterRows.h"
#include "data/team/PreviewType.h"

namespace varnos {

// An actor's model as its row describes it: where its model template lives.
class ModelInfo {
 public:
  static constexpr std::string_view kActorRoot = "Actor/";
  static constexpr std::string_view kPreviewRoot = "Preview/";

  explicit ModelInfo(std::shared_ptr<const ModelData> row) : mModelData(std::move(row)) {}
  // The model of that row id; one without a row has empty paths (logged).
  static ModelInfo NewModelInfo(std::int32_t modelId);

  const ModelData* modelData() const { return mModelData.get(); }
  // "Actor/" and the row's actor path: the model template and the key of the actor-model pool.
  // Empty without a row or without an actor path.
  std::string actorPath() const;
  // "Preview/" and the row's talk preview for a talk view, else its interface preview; empty
  // without a row.
  std::string GetPreview(PreviewType type) const;

 private:
  std::shared_ptr<const ModelData> mModelData;
};

}  // namespace varnos
