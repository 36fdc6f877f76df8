#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/TriggerListener.h"
#include "platform/render/Mesh.h"

namespace varnos {

class TileMapChunk;

// The trigger of one tile of a tile-map chunk: it can hide its tile and show it again. Its
// trigger callbacks do nothing.
class TileTriggerEvent : public engine::Component, public engine::TriggerListener {
  ENGINE_COMPONENT(TileTriggerEvent, engine::Component)
 public:
  engine::Ref<engine::MeshCollider> meshCollider;
  std::shared_ptr<engine::Mesh> colliderMesh;
  // The chunk that holds the tile; it keeps this component in its multipleColliders.
  TileMapChunk* spriteChunk = nullptr;
  std::int32_t x = 0;
  std::int32_t y = 0;
  engine::Vector3 centrePos;
  std::int32_t spriteIdx = 0;
  bool flipH = false;
  bool flipV = false;
  // The tile's place in its chunk.
  std::int32_t offset = 0;
  bool hide = false;
  bool colliderPlayer = false;

  // Hides the tile once; a second call changes nothing.
  void ClearTile();
  void RestoreTile();

  void OnTriggerEnter(engine::Collider*) override {}
  void OnTriggerStay(engine::Collider*) override {}
  void OnTriggerExit(engine::Collider*) override {}
};

}  // namespace varnos
