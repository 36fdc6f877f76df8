#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "world/tilemap/TileMesh.h"

namespace varnos {

class SpriteTileMap;

// A mesh of fog quads; a chunk holds fewer than 65,000 vertices.
class TileMapWarChunk {
 public:
  static constexpr int kMaxVertices = 65000;

  TileMapWarChunk(engine::GameObject* parent, std::shared_ptr<engine::Material> material,
                  int sortOrder);
  ~TileMapWarChunk();
  TileMapWarChunk(const TileMapWarChunk&) = delete;
  TileMapWarChunk& operator=(const TileMapWarChunk&) = delete;

  engine::Ref<engine::GameObject> go;
  std::shared_ptr<engine::Mesh> mesh;
  engine::Ref<engine::MeshRenderer> renderer;
  std::int32_t index = 0;

 private:
  // The cells' map nodes come from here, a few blocks for a whole map, kept when cleared.
  std::pmr::unsynchronized_pool_resource cellNodes_;

 public:
  std::pmr::unordered_map<std::int32_t, TileMesh> tileMeshs{&cellNodes_};
  std::vector<std::int32_t> tileLeepMesh;
  bool dirty = false;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Color32> colors;
  std::vector<std::int32_t> triangles;
  std::vector<engine::Vector2> uvs;

  // Room for that many more cells' quads.
  void Reserve(std::size_t cells);
  // Appends the quad of mask cell (x, y) drawn from a start point; answers the vertex count + 1.
  int DrawMeshTile(const engine::Vector3& start, int x, int y, const SpriteTileMap& tileMap);
  // Opens or closes corner point (x, y) on the cells of this chunk that share it.
  void SetTileOpen(int x, int y, bool open);
  // Uploads the lists when they changed.
  void BuildMesh();
  void Reset();
  void Clear();
  void ResetPosition();
  void SetColor(const engine::Color& color);
  void SetAlphe(float alpha);
  void SetSortOrder(int order);
  // Advances the cells fading in.
  void Tick(float deltaTime);
  void SetMeshUV(TileMesh& cell, int key);
  void SetCellAlpha(const TileMesh& cell, float alpha);
};

}  // namespace varnos
