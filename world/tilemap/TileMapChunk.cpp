/*
 * Holds one block of a layer's cells: the sprite values, the arrays behind its mesh and the
 * run-time state of single tiles. Changing a sprite value only marks the chunk dirty, whereas
 * color, height and visibility are written straight into the arrays and uploaded to the existing
 * mesh. Animations run as curves whose callbacks keep a pointer to the chunk, so moving a chunk
 * stops them.
 */
#include "world/tilemap/TileMapChunk.h"

#include <algorithm>

#include "platform/base/Mathf.h"

namespace varnos {

// Copies the tile content alone. Mesh, objects, run-time records and curves stay with the source,
// so two chunks never share them.
TileMapChunk::TileMapChunk(const TileMapChunk& other)
    : dirty(other.dirty), cellX(other.cellX), cellY(other.cellY), spriteIds(other.spriteIds) {}

TileMapChunk& TileMapChunk::operator=(const TileMapChunk& other) {
  if (this != &other) {
    dirty = other.dirty;
    cellX = other.cellX;
    cellY = other.cellY;
    spriteIds = other.spriteIds;
  }
  return *this;
}

// Being noexcept matters: a growing std::vector moves its elements only then, and would otherwise
// copy them, which leaves the meshes behind.
TileMapChunk::TileMapChunk(TileMapChunk&& other) noexcept { MoveFrom(other); }

TileMapChunk& TileMapChunk::operator=(TileMapChunk&& other) noexcept {
  if (this != &other) {
    // The running curves would go on writing to vertices that are about to be replaced.
    if (curveCtrl_) curveCtrl_->StopAll();
    MoveFrom(other);
  }
  return *this;
}

void TileMapChunk::MoveFrom(TileMapChunk& other) noexcept {
  // The callbacks point to the old chunk, so its curves are stopped and not handed over.
  if (other.curveCtrl_) other.curveCtrl_->StopAll();
  dirty = other.dirty;
  cellX = other.cellX;
  cellY = other.cellY;
  spriteIds = std::move(other.spriteIds);
  mVerticesRuntime = std::move(other.mVerticesRuntime);
  mRuntimeUsed = std::move(other.mRuntimeUsed);
  verticesIndexs = std::move(other.verticesIndexs);
  mesh = std::move(other.mesh);
  gameObject = std::move(other.gameObject);
  renderer = std::move(other.renderer);
  collider = std::move(other.collider);
  sortingOrder = other.sortingOrder;
  meshVertices = std::move(other.meshVertices);
  meshColors = std::move(other.meshColors);
  meshUvs = std::move(other.meshUvs);
  meshUv2s = std::move(other.meshUv2s);
  materials = std::move(other.materials);
  meshIndices = std::move(other.meshIndices);
  multipleColliders = std::move(other.multipleColliders);
  collectionData = std::move(other.collectionData);
  actorGo = std::move(other.actorGo);
}

TileMapChunk::~TileMapChunk() = default;

bool TileMapChunk::GetRawTileValue(int offset, std::int32_t& value) const {
  if (offset < 0 || static_cast<std::size_t>(offset) >= spriteIds.size()) {
    value = -1;
    return false;
  }
  value = spriteIds[static_cast<std::size_t>(offset)];
  return true;
}

// Returns true only for a real change. Writing the value that is already there leaves dirty alone,
// so it causes no rebuild; old receives the previous value, or -1 for a bad offset.
bool TileMapChunk::Store(int offset, std::int32_t value, std::int32_t& old) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= spriteIds.size()) {
    old = -1;
    return false;
  }
  std::int32_t& slot = spriteIds[static_cast<std::size_t>(offset)];
  old = slot;
  if (slot == value) return false;
  slot = value;
  dirty = true;
  return true;
}

// Creates the records for the whole chunk on first use and marks this one as used. FindRuntime, in
// contrast, never creates or marks anything.
VerticesRunTimeData* TileMapChunk::Runtime(int offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= kRuntimeCount) return nullptr;
  if (mVerticesRuntime.size() != kRuntimeCount) {
    mVerticesRuntime.assign(kRuntimeCount, {});
    mRuntimeUsed.assign(kRuntimeCount, false);
  }
  mRuntimeUsed[static_cast<std::size_t>(offset)] = true;
  return &mVerticesRuntime[static_cast<std::size_t>(offset)];
}

VerticesRunTimeData* TileMapChunk::FindRuntime(int offset) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= mVerticesRuntime.size() ||
      static_cast<std::size_t>(offset) >= mRuntimeUsed.size() ||
      !mRuntimeUsed[static_cast<std::size_t>(offset)])
    return nullptr;
  return &mVerticesRuntime[static_cast<std::size_t>(offset)];
}

const VerticesIndex* TileMapChunk::Drawn(int offset) const {
  if (offset < 0 || static_cast<std::size_t>(offset) >= verticesIndexs.size()) return nullptr;
  const VerticesIndex& v = verticesIndexs[static_cast<std::size_t>(offset)];
  // The vertex range must lie inside the current mesh arrays: index 8 with count 4 needs at least
  // 12 vertices.
  if (!v.user || v.index < 0 || static_cast<std::size_t>(v.index + v.count) > meshVertices.size())
    return nullptr;
  return &v;
}

void TileMapChunk::SetTileColor(int offset, const engine::Color& color) {
  VerticesRunTimeData* r = Runtime(offset);
  if (!r) return;
  // Recorded before the check for a drawn tile, so the color is kept for a cell that has no
  // vertices yet.
  r->color = color;
  const VerticesIndex* v = Drawn(offset);
  if (!v || !mesh) return;
  engine::Color32 c = color;
  std::fill_n(meshColors.begin() + v->index, v->count, c);
  UploadColors();
}

// Changes the arrays only; the caller uploads them.
void TileMapChunk::SetTileHeight(int offset, float height) {
  const VerticesIndex* v = Drawn(offset);
  if (!v) return;
  VerticesRunTimeData* r = Runtime(offset);
  if (!r) return;
  r->heigth = height;
  std::uint8_t alpha = r->showTile ? 255 : 0;
  for (int i = 0; i < v->count; ++i) {
    auto at = static_cast<std::size_t>(v->index + i);
    // Heights are measured from the original vertex, so calls do not add up: from y = 2, height 3
    // gives 5 and a later height 1 gives 3. Vertices at kFixedZ stay in place.
    if (meshVertices[at].z != kFixedZ && static_cast<std::size_t>(i) < v->originalVector.size())
      meshVertices[at] =
          v->originalVector[static_cast<std::size_t>(i)] + engine::Vector3(0, height, 0);
    meshColors[at].a = alpha;
  }
}

void TileMapChunk::ConcaveTile(int offset, const engine::Vector3& pos) {
  if (!mesh) return;
  curveCtrl().StartCurve("Curver2", 0.0f, 1.0f, 0.6f, [this, offset, pos](float value) {
    // Looked up on each step, because a rebuild during the curve can move or remove the tile's
    // vertices.
    const VerticesIndex* v = Drawn(offset);
    if (!v) return;
    engine::Vector3 p = pos * engine::Mathf::Clamp01(value);
    if (VerticesRunTimeData* r = Runtime(offset)) r->heigth = p.y;
    for (int i = 0; i < v->count && static_cast<std::size_t>(i) < v->originalVector.size(); ++i)
      meshVertices[static_cast<std::size_t>(v->index + i)] =
          v->originalVector[static_cast<std::size_t>(i)] + p;
    UploadVertices();
  });
}

void TileMapChunk::TileSwiftly(int offset, float start, float end, float time, float delay,
                               bool startShow, std::function<void()> complete) {
  VerticesRunTimeData* r = Runtime(offset);
  if (!r) return;
  r->heigth = start;
  r->showTile = startShow;
  auto apply = [this, offset](float height) {
    if (!mesh) return;
    SetTileHeight(offset, height);
    UploadVertices();
    UploadColors();
    // Without new bounds, a tile moved far from its place could be culled while it is in view.
    mesh->RecalculateBounds();
  };
  // Puts the tile at its start height right away, so that it waits there during the delay, visible
  // or not as startShow says. The first curve step then shows it.
  apply(start);
  curveCtrl().StartCurve(
      "Curver4", start, end, time,
      [this, offset, apply](float value) {
        if (VerticesRunTimeData* rec = Runtime(offset)) rec->showTile = true;
        apply(value);
      },
      std::move(complete), delay);
}

void TileMapChunk::SetTileHide(int offset, bool hide) {
  if (offset < 0 || static_cast<std::size_t>(offset) >= verticesIndexs.size() || !mesh) return;
  const VerticesIndex& v = verticesIndexs[static_cast<std::size_t>(offset)];
  if (v.index < 0 || static_cast<std::size_t>(v.index + v.count) > meshColors.size()) return;
  // Writes plain white with the alpha, so a tint in the mesh is overwritten; the run-time record
  // keeps its color.
  engine::Color32 c(255, 255, 255, hide ? 0 : 255);
  std::fill_n(meshColors.begin() + v.index, v.count, c);
  UploadColors();
}

void TileMapChunk::PlaySprite(int offset, engine::WrapMode wrapMode,
                              std::function<void()> complete) {
  // A cell without a run-time record is not started, and its complete is never called.
  VerticesRunTimeData* r = FindRuntime(offset);
  if (!r) return;
  r->play = true;
  r->wrapMode = wrapMode;
  if (wrapMode == engine::WrapMode::Once || wrapMode == engine::WrapMode::ClampForever)
    r->complete = std::move(complete);
  else
    r->complete = nullptr;
}

void TileMapChunk::ClearAll() {
  mVerticesRuntime.clear();
  mRuntimeUsed.clear();
  std::fill(spriteIds.begin(), spriteIds.end(), -1);
  // The mesh still shows the old tiles until the next build picks up this flag.
  dirty = true;
  if (curveCtrl_) curveCtrl_->StopAll();
}

void TileMapChunk::UploadVertices() {
  if (mesh) mesh->SetVertices(meshVertices);
}
void TileMapChunk::UploadColors() {
  if (mesh) mesh->SetColors(meshColors);
}
void TileMapChunk::UploadUVs() {
  if (mesh) mesh->SetUVs(0, meshUvs);
}

CurveCtrl& TileMapChunk::curveCtrl() {
  // Created on first use, so chunks that never animate have none. Code that just stops curves
  // tests curveCtrl_ itself to avoid creating one.
  if (!curveCtrl_) curveCtrl_ = std::make_unique<CurveCtrl>();
  return *curveCtrl_;
}

}  // namespace varnos
