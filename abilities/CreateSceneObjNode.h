#pragma once

#include <cstdint>

#include "abilities/perform/PerformNode.h"
#include "core/SceneObjType.h"

namespace varnos {

// Creates an object on a cell (sprite id = resource id - 1, facing Backward) unless one is
// registered there on its layer already. Finishes in its first step.
class CreateSceneObjNode : public PerformNode {
 public:
  void SetInfo(std::int32_t xpos, std::int32_t ypos, std::int32_t layer, SceneObjType type,
               std::int32_t resouceID, std::int32_t relevanceID);
  std::int32_t xPos() const { return mXPos; }
  std::int32_t yPos() const { return mYPos; }
  std::int32_t layer() const { return mLayer; }
  SceneObjType type() const { return objType; }
  std::int32_t resourceID() const { return resouceID; }
  std::int32_t relevance() const { return relevanceID; }

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  std::int32_t mXPos = 0;
  std::int32_t mYPos = 0;
  std::int32_t mLayer = 0;
  SceneObjType objType = SceneObjType::None;
  std::int32_t resouceID = 0;
  std::int32_t relevanceID = 0;
};

}  // namespace varnos
