/*
 * Covers a tile map with quads split over several chunks and passes later changes on to them.
 * GenerateMesh moves the old chunks to a pool, then fills one chunk after another, each taken from
 * the pool or created. SetTileOpen and Reset change only the chunks' lists, so Build has to follow
 * before the change is drawn. Colour and alpha go to the one material the chunks share and need no
 * Build.
 */
#include "world/tilemap/TileMapMask.h"

#include <algorithm>

#include "core/GridMap.h"
#include "core/curves/Curve.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "world/tilemap/SpriteTileMap.h"

namespace varnos {
namespace {

// One tween id serves the alpha fades of every mask of a runtime.
struct MaskAlphaTween {
  // 0 until the first fade asks for an id.
  std::int64_t id = 0;
};

}  // namespace

void TileMapMask::Reflect(engine::Fields& f) {
  CanvasBase::Reflect(f);
  f("warMatName", warMatName)("sortOrder", sortOrder);
}

// Prefers the oldest pooled chunk, emptied and put back at its parent's origin, over creating one.
// The pointer stays valid while warchunk grows, since the vector holds its chunks by unique_ptr.
TileMapWarChunk* TileMapMask::GetWarChunk() {
  if (!poolwarchunk.empty()) {
    warchunk.push_back(std::move(poolwarchunk.front()));
    poolwarchunk.erase(poolwarchunk.begin());
    warchunk.back()->Clear();
    warchunk.back()->ResetPosition();
    return warchunk.back().get();
  }
  if (!material_) {
    material_ = engine::Material::Load("Material/" + warMatName);
    if (!material_) {
      engine::Log::Warning("TileMapMask: no material \"Material/" + warMatName +
                           "\"; the mask draws with a plain one");
      material_ = engine::Material::Create(static_cast<const engine::Shader*>(nullptr));
      material_->SetName(warMatName);
    } else {
      // The chunks share one copy, whose colour the mask changes.
      material_ = engine::Material::Copy(*material_);
    }
  }
  warchunk.push_back(std::make_unique<TileMapWarChunk>(gameObject(), material_, sortOrder));
  return warchunk.back().get();
}

void TileMapMask::ReplacePool() {
  for (auto& c : warchunk) poolwarchunk.push_back(std::move(c));
  warchunk.clear();
}

void TileMapMask::GenerateMesh(const SpriteTileMap* tileMap) {
  if (!tileMap) {
    engine::Log::Error("TileMapMask::GenerateMesh: no tile map");
    return;
  }
  const engine::Vector3& s = tileMap->data.tileSize;
  // The map's corners pass through world space into the mask's own space, so the two objects need
  // not share a transform.
  engine::Vector3 origin = transform()->InverseTransformPoint(
      tileMap->transform()->TransformPoint(tileMap->data.tileOrigin));
  engine::Vector3 far = transform()->InverseTransformPoint(tileMap->transform()->TransformPoint(
      tileMap->data.tileOrigin + engine::Vector3(s.x * static_cast<float>(tileMap->width),
                                                 s.y * static_cast<float>(tileMap->height), 0)));
  float w = far.x - origin.x;
  float h = far.y - origin.y;
  ReplacePool();
  // The cells left to draw, for the lists' room.
  std::size_t left = 0;
  const bool staggered = tileMap->data.tileType == 1;
  if (staggered) {
    // The same counts as the loops below: a map 10 wide and 20 high gives 16 columns by 30 rows,
    // 480 cells. The max keeps a negative size from turning into a huge unsigned number.
    left = static_cast<std::size_t>(std::max(0, tileMap->height + 10)) *
           static_cast<std::size_t>(std::max(0, tileMap->width + 6));
  } else if (tileMap->data.tileType == 0 && s.x > 0 && s.y > 0) {
    left = static_cast<std::size_t>(std::max(0, static_cast<int>(h / s.y) + 2)) *
           static_cast<std::size_t>(std::max(0, static_cast<int>(w / s.x)));
  }
  TileMapWarChunk* chunk = GetWarChunk();
  chunk->Reserve(left);
  auto draw = [&](const engine::Vector3& start, int x, int y) {
    int n = chunk->DrawMeshTile(start, x, y, *tileMap);
    if (left > 0) --left;
    // n is the vertex count plus 1, so this first holds at 16,249 quads: 64,996 vertices, n =
    // 64,997 and n + 4 = 65,001.
    if (n + 4 >= TileMapWarChunk::kMaxVertices) {
      // The quad that filled the chunk is drawn again at the start of the next one, so both
      // meshes hold it and both follow its corners: the seam between two chunks stays covered.
      chunk->BuildMesh();
      chunk = GetWarChunk();
      // left no longer counts the quad just drawn, so 1 is added for its copy.
      chunk->Reserve(left + 1);
      chunk->DrawMeshTile(start, x, y, *tileMap);
    }
  };
  if (staggered) {
    // In row r, a + b is r - 6, so each row lies one tile height above the last, while b - a swaps
    // between -6 and -5, which shifts odd rows half a tile to the right. Rows 0, 1 and 2 have (a,
    // b) = (0, -6), (0, -5) and (1, -5).
    int a = 0;
    int b = -6;
    for (int r = 0; r < tileMap->height + 10; ++r) {
      for (int i = 0; i < tileMap->width + 6; ++i) {
        engine::Vector3 start(
            origin.x + 0.5f * s.x + 0.5f * s.x * static_cast<float>(b - a + 2 * i),
            origin.y + 2.5f * s.y + s.y * static_cast<float>(a + b), 0);
        draw(start, i, r);
      }
      if (r & 1)
        ++a;
      else
        ++b;
    }
  } else if (tileMap->data.tileType == 0 && s.x > 0 && s.y > 0) {
    int rows = static_cast<int>(h / s.y) + 2;
    int cols = static_cast<int>(w / s.x);
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i)
        draw(engine::Vector3(origin.x + s.x * static_cast<float>(i),
                             origin.y + s.y * static_cast<float>(j), 0),
             i, j);
  }
  // The lambda uploads a chunk only when it fills up, so the last one is uploaded here.
  chunk->BuildMesh();
}

// Goes to every chunk, as the cells around one point can lie in different chunks and a boundary
// quad has two copies.
void TileMapMask::SetTileOpen(int x, int y, bool open) {
  for (auto& c : warchunk) c->SetTileOpen(x, y, open);
}

void TileMapMask::Build() {
  for (auto& c : warchunk) c->BuildMesh();
}

void TileMapMask::Reset() {
  for (auto& c : warchunk) c->Reset();
}

void TileMapMask::SetColor(const engine::Color& color) {
  for (auto& c : warchunk) c->SetColor(color);
}

void TileMapMask::SetAlpha(float alpha) {
  for (auto& c : warchunk) c->SetAlphe(alpha);
}

void TileMapMask::CurveAlphe(float alpha, std::function<void()> complete) {
  auto& tween = engine::Runtime::Service<MaskAlphaTween>();
  if (tween.id == 0) tween.id = Curve::GenerInstanceID();
  // Shared by the tweens of all chunks, so that the first one to end can take the callback away
  // from the others.
  auto done = complete ? std::make_shared<std::function<void()>>(std::move(complete)) : nullptr;
  for (auto& c : warchunk) {
    engine::Ref<engine::MeshRenderer> renderer = c->renderer;
    float from = renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color().a : 1;
    Curve::StartCurve(
        c->go.get(), tween.id, Ease::Type::Linear, from, alpha, 0.2f,
        [renderer](float value) {
          // The tween holds its own reference to the renderer, not to the chunk, and tests it at
          // each step because the chunk may be destroyed during the fade.
          if (!renderer || !renderer->sharedMaterial()) return;
          engine::Color col = renderer->sharedMaterial()->color();
          col.a = value;
          renderer->sharedMaterial()->SetColor(col);
        },
        [done] {
          if (done && *done) {
            // Moved out and emptied before the call, so the callback runs once however many chunks
            // end their fade. The explicit reset is needed because a moved-from std::function has
            // no specified content.
            auto call = std::move(*done);
            *done = nullptr;
            call();
          }
        });
  }
}

void TileMapMask::RenderOrder(std::int32_t order) {
  // Kept as well as applied, so that chunks created later start with this order.
  sortOrder = order;
  SetSortingOrder(order);
}

void TileMapMask::SetSortingOrder(int order) {
  for (auto& c : warchunk) c->SetSortOrder(order);
}

// The nearest match going upwards wins, the mask's own object included, and it needs both the name
// and the component. When no map is found the mask keeps its present chunks.
void TileMapMask::Execute() {
  // The mask lives under the map it covers; else the map is looked for from the mask's root.
  for (engine::Transform* t = transform(); t; t = t->parent())
    if (t->gameObject()->name() == "TileMap")
      if (auto* map = t->gameObject()->GetComponent<SpriteTileMap>()) return GenerateMesh(map);
  if (engine::Transform* t = transform()->root()->FindDeep("TileMap"))
    if (auto* map = t->gameObject()->GetComponent<SpriteTileMap>()) return GenerateMesh(map);
  engine::Log::Error("TileMapMask::Execute: no object \"TileMap\" with a tile map");
}

// The first chunk's answer is enough for a boundary quad, since SetTileOpen and Reset reach both
// copies alike.
int TileMapMask::KeyOf(int x, int y) const {
  for (const auto& c : warchunk) {
    auto it = c->tileMeshs.find(Korbane::GridMap::GetPoint(x, y));
    if (it != c->tileMeshs.end()) return it->second.m_uvKey;
  }
  return -1;
}

int TileMapMask::ChunksHolding(int x, int y) const {
  int n = 0;
  for (const auto& c : warchunk) n += c->tileMeshs.count(Korbane::GridMap::GetPoint(x, y)) ? 1 : 0;
  return n;
}

void TileMapMask::Update() {
  float dt = engine::Time::deltaTime();
  for (auto& c : warchunk) c->Tick(dt);
}

void TileMapMask::OnDestroy() {
  CanvasBase::OnDestroy();
  // Destroying the chunks also destroys their game objects, those of pooled chunks included.
  warchunk.clear();
  poolwarchunk.clear();
}

}  // namespace varnos
