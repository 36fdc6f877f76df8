/*
 * Builds one mesh that shades and outlines chosen map cells. The generators share one order: Begin
 * fetches the overlay and empties its buffers, MeshTile appends the fills, MeshLine appends the
 * outlines, and BuildMesh uploads the result. The index reached after the fills splits the vertex
 * buffer, and everything behind it is drawn as lines, so the fills must be complete before the
 * first outline is added. The buffers belong to the single instance, so a new highlight replaces
 * the former one.
 */
#include "world/views/Landmark.h"

#include <array>

#include "core/LayerManager.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "world/tilemap/SpriteTileMap.h"
#include "world/views/FollowCamera.h"

namespace varnos {
namespace {

// The four corners of a cell's quad, in vertex order, or false for a tile-map kind without one.
bool Corners(int x, int y, const SpriteTileMap& map, std::array<engine::Vector3, 4>& c) {
  engine::Vector3 p = map.CoordinateToPostion(x, y);
  float sx = map.data.tileSize.x;
  float sy = map.data.tileSize.y;
  if (map.data.tileType == 1) {
    // A diamond reaching a whole tile height up and down.
    c = {engine::Vector3(p.x - sx / 2, p.y, p.z), engine::Vector3(p.x, p.y + sy, p.z),
         engine::Vector3(p.x + sx / 2, p.y, p.z), engine::Vector3(p.x, p.y - sy, p.z)};
    return true;
  }
  // Runs clockwise from the lower left, as the diamond does from its left point, so one triangle
  // pattern serves both shapes. A 2 by 1 tile at (10, 5) gives (9, 4.5), (9, 5.5), (11, 5.5) and
  // (11, 4.5).
  if (map.data.tileType == 0) {
    c = {engine::Vector3(p.x - sx / 2, p.y - sy / 2, p.z),
         engine::Vector3(p.x - sx / 2, p.y + sy / 2, p.z),
         engine::Vector3(p.x + sx / 2, p.y + sy / 2, p.z),
         engine::Vector3(p.x + sx / 2, p.y - sy / 2, p.z)};
    return true;
  }
  // The kind belongs to the whole map, so here no cell adds a vertex and the mesh ends up empty.
  return false;
}

}  // namespace

void Landmark::Awake() {
  CanvasBase::Awake();
  gameObject()->AddComponent<engine::MeshFilter>();
  meshRenderer = gameObject()->AddComponent<engine::MeshRenderer>();
  mesh = std::make_shared<engine::Mesh>("Landmark");
  // The mesh is filled anew by each generator, hence the dynamic mark.
  mesh->MarkDynamic();
  gameObject()->GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  std::shared_ptr<engine::Material> material = engine::Material::Load(kMaterialPath);
  // The same material twice, one entry for each sub-mesh: fills and outlines differ by vertex
  // colour, not by material.
  meshRenderer->SetSharedMaterials({material, material});
  mesh->SetSubMeshCount(2);
}

void Landmark::RenderOrder(std::int32_t order) {
  if (meshRenderer) meshRenderer->SetSortingOrder(order);
}

Landmark* Landmark::CreateLandmark(const engine::Vector3& position) {
  if (Landmark* existing = instance_.get()) return existing;
  engine::GameObject* go = engine::GameObject::Create("Landmark");
  go->transform()->SetPosition(position);
  go->SetLayer(LayerManager::playerLayer());
  auto* landmark = go->AddComponent<Landmark>();
  instance_ = engine::Ref<Landmark>(landmark);
  landmark->SetLowLayer(CanvasWeight::Weight2);
  return landmark;
}

void Landmark::Hide() {
  // Only deactivated: the object and its mesh remain, and Begin activates it again.
  if (Landmark* l = instance_.get()) l->gameObject()->SetActive(false);
}

// Common start of the generators. The position passed on matters only when the overlay is first
// made.
Landmark* Landmark::Begin(const SpriteTileMap& tileMap) {
  Landmark* l = CreateLandmark(tileMap.transform()->position());
  l->gameObject()->SetActive(true);
  l->vertices.clear();
  l->colors.clear();
  l->triangles.clear();
  l->uvs.clear();
  return l;
}

void Landmark::GenerateRect(int originX, int originY, int range, const SpriteTileMap& tileMap,
                            const HasTile& hasTile) {
  Landmark* l = Begin(tileMap);
  int index = 0;
  for (int y = originY - range; y <= originY + range; ++y)
    for (int x = originX - range; x <= originX + range; ++x)
      index = l->MeshTile(x, y, index, tileMap, hasTile);
  // Range 1 covers nine cells of four vertices, so the fills take 0 to 35 and the outlines start
  // at 36.
  int fills = index;
  for (int y = originY - range; y <= originY + range; ++y)
    for (int x = originX - range; x <= originX + range; ++x)
      index = l->MeshLine(x, y, index, tileMap, hasTile);
  l->BuildMesh(fills);
}

void Landmark::GenerateDirection(int originX, int originY, const SpriteTileMap& tileMap,
                                 const HasTile& hasTile) {
  Landmark* l = Begin(tileMap);
  const std::array<std::array<int, 2>, 4> around = {{{originX + 1, originY},
                                                     {originX - 1, originY},
                                                     {originX, originY + 1},
                                                     {originX, originY - 1}}};
  // The fills run over the same four cells as the outlines but in a pass of their own, which keeps
  // all fill vertices in front.
  int index = 0;
  for (const auto& c : around) index = l->MeshTile(c[0], c[1], index, tileMap, hasTile);
  int fills = index;
  for (const auto& c : around) index = l->MeshLine(c[0], c[1], index, tileMap, hasTile);
  l->BuildMesh(fills);
}

void Landmark::GenerateOne(int x, int y, const SpriteTileMap& tileMap, const HasTile& hasTile) {
  Landmark* l = Begin(tileMap);
  int fills = l->MeshTile(x, y, 0, tileMap, hasTile);
  l->MeshLine(x, y, fills, tileMap, hasTile);
  l->BuildMesh(fills);
}

void Landmark::GenerateMesh(const SpriteTileMap& tileMap, const HasTile& hasTile) {
  Landmark* l = Begin(tileMap);
  engine::Vector3 min;
  engine::Vector3 max;
  if (FollowCamera* camera = FollowCamera::Instance()) camera->GetView(min, max);
  // The lower-left and upper-right points of the view become a column and row each. Columns 2 to 5
  // on screen are walked as 1 to 6, so cells cut by the screen edge are covered.
  int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
  tileMap.GetTileAtPosition(min, c0, r0);
  tileMap.GetTileAtPosition(max, c1, r1);
  int index = 0;
  for (int c = c0 - 1; c <= c1 + 1; ++c)
    for (int r = r0 - 1; r <= r1 + 1; ++r) {
      int x = 0, y = 0;
      // The loops count columns and rows as laid out on screen, while MeshTile and the caller's
      // test take map coordinates, so each pair is converted first.
      SpriteTileMap::TileXYToCoordinate(c, r, x, y);
      index = l->MeshTile(x, y, index, tileMap, hasTile);
    }
  int fills = index;
  // The outlines stop at the last visible row.
  for (int c = c0 - 1; c <= c1 + 1; ++c)
    for (int r = r0 - 1; r <= r1; ++r) {
      int x = 0, y = 0;
      SpriteTileMap::TileXYToCoordinate(c, r, x, y);
      index = l->MeshLine(x, y, index, tileMap, hasTile);
    }
  l->BuildMesh(fills);
}

// The index passed in must equal the number of vertices already stored, because the triangles are
// built from it: the second cell gets 4 and uses 4, 5, 6 and 4, 6, 7. The return value is the
// start for the next cell.
int Landmark::MeshTile(int x, int y, int index, const SpriteTileMap& tileMap,
                       const HasTile& hasTile) {
  std::array<engine::Vector3, 4> c;
  if (!Corners(x, y, tileMap, c)) return index + verticesCount;
  vertices.insert(vertices.end(), c.begin(), c.end());
  triangles.insert(triangles.end(), {index, index + 1, index + 2, index, index + 2, index + 3});
  // One colour per vertex. An empty test function counts as false and gives the red fill.
  colors.insert(colors.end(), 4, hasTile && hasTile(x, y) ? kFillYes : kFillNo);
  return index + verticesCount;
}

int Landmark::MeshLine(int x, int y, int index, const SpriteTileMap& tileMap,
                       const HasTile& hasTile) {
  std::array<engine::Vector3, 4> c;
  if (!Corners(x, y, tileMap, c)) return index + verticesCount;
  engine::Color color = hasTile && hasTile(x, y) ? kLineYes : kLineNo;
  if (tileMap.data.tileType == 1) {
    // The four edges as separate pairs: left-top, top-right, right-bottom, bottom-left.
    for (int e = 0; e < 4; ++e) {
      vertices.push_back(c[static_cast<std::size_t>(e)]);
      // The remainder closes the outline: after the bottom corner, index 3, comes the left one,
      // index 0.
      vertices.push_back(c[static_cast<std::size_t>((e + 1) % 4)]);
    }
    colors.insert(colors.end(), 8, color);
  } else {
    // Counts the fill vertices too, since triangle indices refer to the whole buffer.
    int n = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), c.begin(), c.end());
    triangles.insert(triangles.end(), {n, n + 1, n + 2, n, n + 2, n + 3});
    colors.insert(colors.end(), 4, color);
  }
  return index + verticesCount;
}

void Landmark::BuildMesh(int fillVertices) {
  // Emptied first, so that no index of the former mesh points past the end of a shorter vertex
  // list.
  mesh->Clear();
  mesh->SetVertices(vertices);
  std::vector<engine::Color32> colors32(colors.begin(), colors.end());
  mesh->SetColors(colors32);
  mesh->SetTriangles(triangles, 0);
  mesh->SetUVs(0, uvs);
  mesh->SetSubMeshCount(2);
  std::vector<std::int32_t> lines;
  // Line topology takes indices in pairs. For one diamond cell the fill holds 0 to 3 and the
  // outline 4 to 11, which makes four separate segments.
  for (int i = fillVertices; i < static_cast<int>(vertices.size()); ++i) lines.push_back(i);
  mesh->SetIndices(lines, engine::MeshTopology::Lines, 1);
  engine::TweenAlpha* tween = engine::TweenAlpha::Begin(gameObject(), 1, 0.5f);
  // Without a tween the finished mesh stays visible, just without the pulse.
  if (!tween) return;
  tween->from = 1;
  tween->style = engine::TweenStyle::PingPong;
  tweenAlpah = engine::Ref<engine::TweenAlpha>(tween);
}

}  // namespace varnos
