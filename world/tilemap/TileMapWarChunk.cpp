/*
 * Builds one mesh of mask quads in plain lists and uploads it on demand. DrawMeshTile appends a
 * quad and records its first vertex under the cell's key, which later lets SetTileOpen, Reset and
 * Tick rewrite just that cell's texture points or alpha. Those changes set dirty, and BuildMesh
 * sends the lists to the mesh only when it is set. Colour calls bypass the lists and change the
 * renderer's material, which other chunks may share.
 */
#include "world/tilemap/TileMapWarChunk.h"

#include <algorithm>

#include "core/GridMap.h"
#include "platform/base/Mathf.h"
#include "platform/objects/Object.h"
#include "platform/objects/Transform.h"
#include "platform/render/MeshFilter.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {

TileMapWarChunk::TileMapWarChunk(engine::GameObject* parent,
                                 std::shared_ptr<engine::Material> material, int sortOrder) {
  go = engine::GameObject::Create("maskMesh", parent ? parent->transform() : nullptr);
  if (parent) go->SetLayer(parent->layer());
  auto* filter = go->AddComponent<engine::MeshFilter>();
  mesh = filter->mesh();
  mesh->MarkDynamic();
  renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::move(material));
  renderer->SetSortingOrder(sortOrder);
}

TileMapWarChunk::~TileMapWarChunk() {
  if (go) engine::Object::Destroy(go.get());
}

void TileMapWarChunk::Reserve(std::size_t cells) {
  // Caps the room at 16,251 cells, however many the whole mask still needs, since a chunk is
  // closed before it holds that many.
  const std::size_t n = std::min(cells, static_cast<std::size_t>(kMaxVertices / 4 + 1));
  vertices.reserve(vertices.size() + 4 * n);
  colors.reserve(colors.size() + 4 * n);
  uvs.reserve(uvs.size() + 4 * n);
  triangles.reserve(triangles.size() + 6 * n);
  tileMeshs.reserve(tileMeshs.size() + n);
}

int TileMapWarChunk::DrawMeshTile(const engine::Vector3& start, int x, int y,
                                  const SpriteTileMap& tileMap) {
  const engine::Vector3& s = tileMap.data.tileSize;
  engine::Vector3 c = start + engine::Vector3(0, -s.y, 0);
  TileMesh cell;
  std::array<engine::Vector3, 4> quad;
  if (tileMap.data.tileType == 1) {
    // c becomes the right corner of the diamond. With tile size (1, 0.5) and start (0, 0), c is
    // (0.5, -0.75) and the corners are left (-0.5, -0.75), top (0, -0.25), right (0.5, -0.75) and
    // bottom (0, -1.25).
    c = c + engine::Vector3(0.5f * s.x, -0.5f * s.y, 0);
    int xPos = 0, yPos = 0;
    // Diagonal coordinates as the key let SetTileOpen reach neighbouring cells by steps of 1 on
    // both tile types.
    SpriteTileMap::TileXYToCoordinate(x, y, xPos, yPos);
    cell.coordinate = Korbane::GridMap::GetPoint(xPos, yPos);
    quad = {engine::Vector3(c.x - s.x, c.y, c.z), engine::Vector3(c.x - 0.5f * s.x, c.y + s.y, c.z),
            engine::Vector3(c.x, c.y, c.z), engine::Vector3(c.x - 0.5f * s.x, c.y - s.y, c.z)};
  } else {
    // Here start is the upper left corner of the cell and c its centre.
    c = c + engine::Vector3(0.5f * s.x, 0.5f * s.y, 0);
    cell.coordinate = Korbane::GridMap::GetPoint(x, y);
    float hx = 0.5f * s.x, hy = 0.5f * s.y;
    quad = {engine::Vector3(c.x - hx, c.y - hy, c.z), engine::Vector3(c.x - hx, c.y + hy, c.z),
            engine::Vector3(c.x + hx, c.y + hy, c.z), engine::Vector3(c.x + hx, c.y - hy, c.z)};
  }
  // The cell's first vertex; its colours and texture points sit at the same four places in their
  // lists, so the lists must grow together.
  cell.index = index;
  vertices.insert(vertices.end(), quad.begin(), quad.end());
  triangles.insert(triangles.end(), {index, index + 1, index + 2, index, index + 2, index + 3});
  colors.insert(colors.end(), 4, engine::Color32(255, 255, 255, 255));
  auto uv = TileMesh::UVs(0);
  uvs.insert(uvs.end(), uv.begin(), uv.end());
  tileMeshs[cell.coordinate] = cell;
  dirty = true;
  index += 4;
  return index + 1;
}

// Changes the list only; the caller sets dirty.
void TileMapWarChunk::SetMeshUV(TileMesh& cell, int key) {
  auto uv = TileMesh::UVs(key);
  std::copy(uv.begin(), uv.end(), uvs.begin() + cell.index);
  cell.m_uvKey = key;
}

void TileMapWarChunk::SetCellAlpha(const TileMesh& cell, float alpha) {
  // Adding 0.5 rounds to the nearest step: alpha 0.5 becomes 128. The clamp matters because a
  // fade's last step can pass 1.
  auto a = static_cast<std::uint8_t>(engine::Mathf::Clamp01(alpha) * 255.0f + 0.5f);
  for (int i = 0; i < TileMesh::verticesCount; ++i)
    colors[static_cast<std::size_t>(cell.index + i)].a = a;
}

void TileMapWarChunk::SetTileOpen(int x, int y, bool open) {
  int s = open ? 1 : -1;
  // Each cell sums the weights 1, 2, 4 and 8 of its open corners, so 0 is all closed and 15 all
  // open. Opening points (5, 5) and (6, 5) gives cell (5, 5) the key 2 + 1 = 3. The weight is
  // added, not masked in, so a point must be closed before it is opened and open before it is
  // closed.
  const int cells[4][3] = {{x - 1, y + 1, 4}, {x, y + 1, 8}, {x - 1, y, 1}, {x, y, 2}};
  for (const auto& c : cells) {
    auto it = tileMeshs.find(Korbane::GridMap::GetPoint(c[0], c[1]));
    if (it == tileMeshs.end()) continue;
    SetMeshUV(it->second, it->second.m_uvKey + s * c[2]);
  }
  dirty = true;
}

void TileMapWarChunk::BuildMesh() {
  // Without a mesh the chunk stays dirty.
  if (!dirty || !mesh) return;
  dirty = false;
  // Emptied first, so that no old triangle refers past a shorter vertex list.
  mesh->Clear();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->SetColors(colors);
  mesh->SetUVs(0, uvs);
}

void TileMapWarChunk::Reset() {
  for (auto& [key, cell] : tileMeshs) SetMeshUV(cell, 0);
  dirty = true;
}

// The lists keep their capacity for the next fill, and the uploaded mesh stays as it is until
// BuildMesh. index must return to 0 along with the lists, or new cells would point past their
// vertices.
void TileMapWarChunk::Clear() {
  vertices.clear();
  colors.clear();
  triangles.clear();
  uvs.clear();
  tileMeshs.clear();
  tileLeepMesh.clear();
  index = 0;
}

void TileMapWarChunk::ResetPosition() {
  if (!go) return;
  go->transform()->SetLocalPosition({});
  go->transform()->SetLocalRotation(engine::Quaternion::identity());
  go->transform()->SetLocalScale({1, 1, 1});
}

void TileMapWarChunk::SetColor(const engine::Color& color) {
  if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->SetColor(color);
}

void TileMapWarChunk::SetAlphe(float alpha) {
  if (!renderer || !renderer->sharedMaterial()) return;
  engine::Color c = renderer->sharedMaterial()->color();
  c.a = alpha;
  renderer->sharedMaterial()->SetColor(c);
}

void TileMapWarChunk::SetSortOrder(int order) {
  if (renderer) renderer->SetSortingOrder(order);
}

void TileMapWarChunk::Tick(float deltaTime) {
  if (tileLeepMesh.empty()) return;
  dirty = true;
  for (auto it = tileLeepMesh.begin(); it != tileLeepMesh.end();) {
    // A listed key may have lost its cell; it is then dropped.
    auto cell = tileMeshs.find(*it);
    if (cell == tileMeshs.end()) {
      it = tileLeepMesh.erase(it);
      continue;
    }
    // curtime serves as both clock and alpha, so a fade takes a sixth of a second. At 0.05 seconds
    // a tick it goes 0.3, 0.6, 0.9, 1.2, and the fourth tick ends it at full alpha.
    cell->second.curtime += 6.0f * deltaTime;
    SetCellAlpha(cell->second, cell->second.curtime);
    if (cell->second.curtime >= 1.0f)
      it = tileLeepMesh.erase(it);
    else
      ++it;
  }
  BuildMesh();
}

}  // namespace varnos
