#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/RuntimeInstance.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TweenAlpha.h"
#include "render/canvas/CanvasBase.h"

namespace varnos {

class SpriteTileMap;

// One mesh over the tile map that highlights a set of cells: a translucent fill (sub-mesh 0)
// and an outline (sub-mesh 1, lines) per cell, green where the caller's test holds and red
// elsewhere, pulsing in alpha. Made on first use and rebuilt by every generator.
class Landmark : public CanvasBase {
  ENGINE_COMPONENT(Landmark, CanvasBase)
 public:
  // Map coordinates.
  using HasTile = std::function<bool(int, int)>;

  static constexpr int verticesCount = 4;
  static constexpr const char* kMaterialPath = "Material/Landmark";
  static inline const engine::Color kFillYes{0, 1, 0, 0.2f};
  static inline const engine::Color kFillNo{1, 0, 0, 0.2f};
  static inline const engine::Color kLineYes{0.36f, 1, 0.36f, 0.5f};
  static inline const engine::Color kLineNo{1, 0.36f, 0.36f, 0.5f};

  static Landmark* instatnce() { return instance_.get(); }

  engine::Ref<engine::MeshRenderer> meshRenderer;
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Color> colors;
  std::vector<std::int32_t> triangles;
  std::vector<engine::Vector2> uvs;
  engine::Ref<engine::TweenAlpha> tweenAlpah;

  // Makes the overlay at a world point when there is none; an existing one stays where it is.
  static Landmark* CreateLandmark(const engine::Vector3& position);
  // The square of cells within range of the origin, row by row.
  static void GenerateRect(int originX, int originY, int range, const SpriteTileMap& tileMap,
                           const HasTile& hasTile);
  // The four neighbours of the origin (not the origin itself).
  static void GenerateDirection(int originX, int originY, const SpriteTileMap& tileMap,
                                const HasTile& hasTile);
  static void GenerateOne(int x, int y, const SpriteTileMap& tileMap, const HasTile& hasTile);
  // Every cell on screen (through the follow camera's view), with a margin of one.
  static void GenerateMesh(const SpriteTileMap& tileMap, const HasTile& hasTile);
  static void Hide();

  void RenderOrder(std::int32_t order) override;

 protected:
  void Awake() override;

 private:
  static Landmark* Begin(const SpriteTileMap& tileMap);
  int MeshTile(int x, int y, int index, const SpriteTileMap& tileMap, const HasTile& hasTile);
  int MeshLine(int x, int y, int index, const SpriteTileMap& tileMap, const HasTile& hasTile);
  void BuildMesh(int fillVertices);

  static inline engine::RuntimeInstance<Landmark> instance_;
};

}  // namespace varnos
