#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "platform/render/WrapMode.h"
#include "world/tilemap/TileMapChunk.h"
#include "world/tilemap/TileSplicingSprite.h"

namespace varnos {

class TileSpriteTable;

// One layer of a tile map: a grid of tile values cut into chunks, with the corner keys of its
// joined sprites. Columns and rows outside the grid are ignored (reads answer -1).
class SpriteTileLayer {
 public:
  std::int32_t hash = 0;
  std::vector<TileSplicingSprite> tileSplicingSprite;
  // Row-major, numColumns x numRows.
  std::vector<TileMapChunk> chunks;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t numColumns = 0;
  std::int32_t numRows = 0;
  std::int32_t divX = 32;
  std::int32_t divY = 32;
  engine::Ref<engine::GameObject> gameObject;

  // Sizes the chunk table for a grid (tiles kept where the shape is unchanged).
  void Create(std::int32_t newWidth, std::int32_t newHeight, std::int32_t newDivX,
              std::int32_t newDivY);
  // Whether the stored shape is sound: positive sizes, a chunk table of numColumns x numRows
  // covering the grid, and tile arrays empty or of divX x divY entries.
  bool Valid() const;

  // The chunk of a cell and the cell's offset in it; nullptr outside the grid.
  TileMapChunk* ChunkAt(int x, int y, int& offset);
  const TileMapChunk* ChunkAt(int x, int y, int& offset) const;

  bool GetRawTileValue(int x, int y, std::int32_t& value) const;
  std::int32_t GetTile(int x, int y) const;
  std::int32_t GetTileFlags(int x, int y) const;
  // Stores the cell's flags ORed with tile (-1 stays -1).
  void SetTile(int x, int y, std::int32_t tile, const TileSpriteTable& sprites);
  // ORs flags into a stored tile; an empty cell stays empty.
  void SetTileFlags(int x, int y, std::int32_t flags, const TileSpriteTable& sprites);
  void ClearTile(int x, int y, const TileSpriteTable& sprites);

  void SetTileColor(int x, int y, const engine::Color& color);
  void ConcaveTile(int x, int y, const engine::Vector3& pos);
  void TileSwiftly(int x, int y, float start, float end, float time, float delay, bool startShow,
                   std::function<void()> complete);
  void PlaySprite(int x, int y, engine::WrapMode wrapMode, std::function<void()> complete);

  void ClearAllTile();
  void ClearDirtyFlag();
  // Destroys every chunk's collider and spawned objects.
  void DestroyGameData();

  // The corner keys of a joined sprite, or nullptr.
  const TileSplicingSprite* FindSplicing(std::int32_t spriteId) const;

  void Reflect(engine::Fields& f) {
    f("hash", hash)("tileSplicingSprite", tileSplicingSprite)("chunks", chunks)("width", width)(
        "height", height)("numColumns", numColumns)("numRows", numRows)("divX", divX)("divY", divY);
  }

 private:
  void Write(int x, int y, std::int32_t value, const TileSpriteTable& sprites);
  void Splice(int x, int y, std::int32_t sprite, int sign);
};

}  // namespace varnos
