#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/curves/CurveCtrl.h"
#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WrapMode.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "render/sprite/VerticesRunTimeData.h"
#include "world/tilemap/VerticesIndex.h"

namespace varnos {

// One chunk of a tile layer: the tile values of its cells, their runtime state, and the mesh
// that draws them. A copy carries the stored tiles only, not the drawn objects.
class TileMapChunk {
 public:
  // The runtime array has one record per cell of a 32 x 32 chunk.
  static constexpr std::size_t kRuntimeCount = 1024;
  // A vertex at this z belongs to no tile surface and never moves with a height.
  static constexpr float kFixedZ = 1000.0f;

  TileMapChunk() = default;
  TileMapChunk(const TileMapChunk& other);
  TileMapChunk& operator=(const TileMapChunk& other);
  // A move carries everything but the running tweens, which stop (they point at the old place).
  TileMapChunk(TileMapChunk&& other) noexcept;
  TileMapChunk& operator=(TileMapChunk&& other) noexcept;
  ~TileMapChunk();

  bool dirty = false;
  std::int32_t cellX = 0;
  std::int32_t cellY = 0;
  // Empty for a chunk never written.
  std::vector<std::int32_t> spriteIds;
  std::vector<VerticesRunTimeData> mVerticesRuntime;
  // Which records an effect or a build made (a slot of the array starts unused).
  std::vector<bool> mRuntimeUsed;
  std::vector<VerticesIndex> verticesIndexs;

  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<engine::MeshRenderer> renderer;
  engine::Ref<engine::MeshCollider> collider;
  std::int32_t sortingOrder = 0;

  std::vector<engine::Vector3> meshVertices;
  std::vector<engine::Color32> meshColors;
  std::vector<engine::Vector2> meshUvs;
  std::vector<engine::Vector2> meshUv2s;
  // Triangle indices per material, in the order materials were first used.
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::vector<std::vector<std::int32_t>> meshIndices;
  // The trigger components of the chunk's tiles.
  std::vector<engine::Ref<engine::Component>> multipleColliders;
  std::shared_ptr<const engine::SpriteCollectionData> collectionData;
  std::vector<engine::Ref<engine::GameObject>> actorGo;

  // The stored value at an offset; false (and -1) for a chunk without tiles or an offset outside.
  bool GetRawTileValue(int offset, std::int32_t& value) const;
  // Creates the tile array (all -1) on first write; false when the value was already stored.
  bool Store(int offset, std::int32_t value, std::int32_t& old);

  // The cell's record, made on first use (the array then has its fixed size); nullptr outside.
  VerticesRunTimeData* Runtime(int offset);
  // The record when one was made, else nullptr.
  VerticesRunTimeData* FindRuntime(int offset);
  // The cell's vertex range when the last build drew it, else nullptr.
  const VerticesIndex* Drawn(int offset) const;

  void SetTileColor(int offset, const engine::Color& color);
  void SetTileHeight(int offset, float height);
  void ConcaveTile(int offset, const engine::Vector3& pos);
  void TileSwiftly(int offset, float start, float end, float time, float delay, bool startShow,
                   std::function<void()> complete);
  void SetTileHide(int offset, bool hide);
  void PlaySprite(int offset, engine::WrapMode wrapMode, std::function<void()> complete);
  // Drops the runtime records, empties every cell, marks the chunk dirty and stops its tweens.
  void ClearAll();

  // Writes the mesh arrays to the mesh (each counts as one upload).
  void UploadVertices();
  void UploadColors();
  void UploadUVs();
  CurveCtrl& curveCtrl();

  void Reflect(engine::Fields& f) { f("cellX", cellX)("cellY", cellY)("spriteIds", spriteIds); }

 private:
  void MoveFrom(TileMapChunk& other) noexcept;

  std::unique_ptr<CurveCtrl> curveCtrl_;
};

}  // namespace varnos
