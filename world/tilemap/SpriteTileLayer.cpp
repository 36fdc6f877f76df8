/*
 * Stores one layer's tile values in chunks and keeps the corner keys of joined sprites in step
 * with them. Cell access goes through ChunkAt, which turns a column and row into a chunk and an
 * offset and rejects cells outside the grid. SetTile, SetTileFlags and ClearTile all end in Write,
 * the one place that compares old and new values and calls Splice. Colour, animation and shape
 * calls are passed to the chunk and leave the corner keys alone. Create must have sized the table,
 * or a valid one been loaded, before cells can be reached.
 */
#include "world/tilemap/SpriteTileLayer.h"

#include <algorithm>

#include "core/GridMap.h"
#include "platform/objects/Object.h"
#include "world/tilemap/TileMapGeometry.h"
#include "world/tilemap/TileSpriteTable.h"
#include "world/tilemap/TileValue.h"

namespace varnos {

void SpriteTileLayer::Create(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newDivX,
                             std::int32_t newDivY) {
  newDivX = std::max(newDivX, 1);
  newDivY = std::max(newDivY, 1);
  newWidth = std::max(newWidth, 0);
  newHeight = std::max(newHeight, 0);
  // Rounds up so that a partly filled chunk still covers the edge: width 70 with divX 32 gives (70
  // + 31) / 32 = 3 columns.
  std::int32_t cols = (newWidth + newDivX - 1) / newDivX;
  std::int32_t rows = (newHeight + newDivY - 1) / newDivY;
  // Must be worked out before the fields below are overwritten. Valid is part of the test so that
  // a damaged table of the right size is rebuilt rather than kept.
  bool same =
      Valid() && width == newWidth && height == newHeight && divX == newDivX && divY == newDivY;
  width = newWidth;
  height = newHeight;
  divX = newDivX;
  divY = newDivY;
  numColumns = cols;
  numRows = rows;
  if (same) return;
  chunks.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), {});
  // The old tiles are gone with their chunks, so corner keys counted from them must go too.
  tileSplicingSprite.clear();
  for (std::int32_t r = 0; r < rows; ++r)
    for (std::int32_t c = 0; c < cols; ++c) {
      TileMapChunk& chunk = chunks[static_cast<std::size_t>(r * cols + c)];
      chunk.cellX = c * divX;
      chunk.cellY = r * divY;
    }
}

bool SpriteTileLayer::Valid() const {
  if (width < 0 || height < 0 || divX <= 0 || divY <= 0 || numColumns < 0 || numRows < 0)
    return false;
  // Multiplied in 64 bits, as two large stored 32-bit values could overflow and pass the test.
  if (static_cast<std::int64_t>(numColumns) * divX < width ||
      static_cast<std::int64_t>(numRows) * divY < height)
    return false;
  if (chunks.size() != static_cast<std::size_t>(numColumns) * static_cast<std::size_t>(numRows))
    return false;
  std::size_t cells = static_cast<std::size_t>(divX) * static_cast<std::size_t>(divY);
  return std::all_of(chunks.begin(), chunks.end(), [cells](const TileMapChunk& c) {
    // An empty array is sound: a chunk gets its storage at the first write to it.
    return c.spriteIds.empty() || c.spriteIds.size() == cells;
  });
}

TileMapChunk* SpriteTileLayer::ChunkAt(int x, int y, int& offset) {
  // as_const selects the const overload; without it this function would call itself forever.
  return const_cast<TileMapChunk*>(std::as_const(*this).ChunkAt(x, y, offset));
}

const TileMapChunk* SpriteTileLayer::ChunkAt(int x, int y, int& offset) const {
  offset = -1;
  if (x < 0 || y < 0 || x >= width || y >= height || divX <= 0 || divY <= 0) return nullptr;
  int cx = x / divX;
  int cy = y / divY;
  // With 32 x 32 chunks in 3 columns, cell (70, 33) lies in chunk column 2, row 1, so at = 1 * 3 +
  // 2 = 5 and offset = 1 * 32 + 6 = 38.
  std::size_t at = static_cast<std::size_t>(cy) * static_cast<std::size_t>(numColumns) +
                   static_cast<std::size_t>(cx);
  // The column needs its own test, since a cx past the last column could still give an index
  // inside the table, but in the next row.
  if (cx >= numColumns || at >= chunks.size()) return nullptr;
  offset = (y - cy * divY) * divX + (x - cx * divX);
  return &chunks[at];
}

bool SpriteTileLayer::GetRawTileValue(int x, int y, std::int32_t& value) const {
  int offset = 0;
  const TileMapChunk* chunk = ChunkAt(x, y, offset);
  if (!chunk) {
    value = -1;
    return false;
  }
  return chunk->GetRawTileValue(offset, value);
}

std::int32_t SpriteTileLayer::GetTile(int x, int y) const {
  std::int32_t v = -1;
  GetRawTileValue(x, y, v);
  return TileValue::SpriteId(v);
}

std::int32_t SpriteTileLayer::GetTileFlags(int x, int y) const {
  std::int32_t v = -1;
  GetRawTileValue(x, y, v);
  return TileValue::Flags(v);
}

void SpriteTileLayer::SetTile(int x, int y, std::int32_t tile, const TileSpriteTable& sprites) {
  // Flags already on the cell survive a change of sprite; writing the empty value is what drops
  // them.
  Write(x, y, tile == TileValue::kEmpty ? tile : (GetTileFlags(x, y) | tile), sprites);
}

void SpriteTileLayer::SetTileFlags(int x, int y, std::int32_t flags,
                                   const TileSpriteTable& sprites) {
  std::int32_t v = -1;
  if (!GetRawTileValue(x, y, v) || v == TileValue::kEmpty) return;
  Write(x, y, v | flags, sprites);
}

void SpriteTileLayer::ClearTile(int x, int y, const TileSpriteTable& sprites) {
  Write(x, y, TileValue::kEmpty, sprites);
}

void SpriteTileLayer::Write(int x, int y, std::int32_t value, const TileSpriteTable& sprites) {
  int offset = 0;
  TileMapChunk* chunk = ChunkAt(x, y, offset);
  if (!chunk) return;
  // Storage for the whole chunk is made here, filled with -1 so that its other cells read as
  // empty.
  if (chunk->spriteIds.empty())
    chunk->spriteIds.assign(static_cast<std::size_t>(divX) * static_cast<std::size_t>(divY), -1);
  std::int32_t old = -1;
  if (!chunk->Store(offset, value, old)) return;
  int o = sprites.CanSplicing(old);
  int n = sprites.CanSplicing(value);
  // Corner keys depend only on the joined sprite, so a change that keeps it, such as a new flag,
  // must not count the cell twice.
  if (o == n) return;
  if (o != -1) Splice(x, y, o, -1);
  if (n != -1) Splice(x, y, n, +1);
}

void SpriteTileLayer::Splice(int x, int y, std::int32_t sprite, int sign) {
  int xPos = 0;
  int yPos = 0;
  TileMapGeometry::TileXYToCoordinate(x, y, xPos, yPos);
  auto it = std::find_if(tileSplicingSprite.begin(), tileSplicingSprite.end(),
                         [sprite](const TileSplicingSprite& s) { return s.spriteId == sprite; });
  if (it == tileSplicingSprite.end()) {
    tileSplicingSprite.push_back({});
    tileSplicingSprite.back().spriteId = sprite;
    // push_back may move the vector's storage, so the iterator is taken again.
    it = tileSplicingSprite.end() - 1;
  }
  // Each cell adds its own bit to its four corners: 1 at (0, 0), 2 at (1, 0), 4 at (0, 1) and 8 at
  // (1, 1). A point shared with the cell one coordinate further in x gets 2 from this cell and 1
  // from that one, 3 in all, and a sign of -1 takes back just this cell's share.
  for (int i = 0; i < 4; ++i)
    it->Add(Korbane::GridMap::GetPoint(xPos + (i & 1), yPos + (i >> 1)), sign * (1 << i));
}

const TileSplicingSprite* SpriteTileLayer::FindSplicing(std::int32_t spriteId) const {
  for (const auto& s : tileSplicingSprite)
    if (s.spriteId == spriteId) return &s;
  return nullptr;
}

void SpriteTileLayer::SetTileColor(int x, int y, const engine::Color& color) {
  int offset = 0;
  if (TileMapChunk* chunk = ChunkAt(x, y, offset)) chunk->SetTileColor(offset, color);
}

void SpriteTileLayer::ConcaveTile(int x, int y, const engine::Vector3& pos) {
  int offset = 0;
  if (TileMapChunk* chunk = ChunkAt(x, y, offset)) chunk->ConcaveTile(offset, pos);
}

void SpriteTileLayer::TileSwiftly(int x, int y, float start, float end, float time, float delay,
                                  bool startShow, std::function<void()> complete) {
  int offset = 0;
  // For a cell outside the grid nothing starts and complete is dropped without being called.
  if (TileMapChunk* chunk = ChunkAt(x, y, offset))
    chunk->TileSwiftly(offset, start, end, time, delay, startShow, std::move(complete));
}

void SpriteTileLayer::PlaySprite(int x, int y, engine::WrapMode wrapMode,
                                 std::function<void()> complete) {
  int offset = 0;
  if (TileMapChunk* chunk = ChunkAt(x, y, offset))
    chunk->PlaySprite(offset, wrapMode, std::move(complete));
}

void SpriteTileLayer::ClearAllTile() {
  for (auto& c : chunks) c.ClearAll();
  // Dropped as a whole, since clearing the chunks directly bypasses Write and Splice.
  tileSplicingSprite.clear();
}

void SpriteTileLayer::ClearDirtyFlag() {
  for (auto& c : chunks) c.dirty = false;
}

void SpriteTileLayer::DestroyGameData() {
  for (auto& c : chunks) {
    if (engine::MeshCollider* collider = c.collider.get()) engine::Object::Destroy(collider);
    // References are dropped along with the objects, so a second call finds nothing to destroy.
    // Tile values and corner keys stay.
    c.collider.reset();
    for (auto& go : c.actorGo)
      if (go) engine::Object::Destroy(go.get());
    c.actorGo.clear();
    for (auto& t : c.multipleColliders)
      if (t) engine::Object::Destroy(t.get());
    c.multipleColliders.clear();
  }
}

}  // namespace varnos
