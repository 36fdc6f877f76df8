#pragma once

#include <cstdint>

#include "platform/base/Vector3.h"

namespace varnos {

// The grid arithmetic of a tile map in its own (local) space: tile columns and rows against the
// map's cells, and points against columns and rows. Tile type 0 is rectangular, 1 staggered.
struct TileMapGeometry {
  engine::Vector3 tileSize{1, 1, 1};
  engine::Vector3 tileOrigin;
  std::int32_t tileType = 1;
  std::int32_t width = 0;
  std::int32_t height = 0;

  // h = floor(y / 2): xPos = x - h, yPos = x + y - h.
  static void TileXYToCoordinate(std::int32_t x, std::int32_t y, std::int32_t& xPos,
                                 std::int32_t& yPos);
  // y = yPos - xPos, x = xPos + (yPos - xPos) / 2 truncated toward zero. The inverse of the
  // above for rows of 0 and more only.
  static void CoordinationToTileXY(std::int32_t xPos, std::int32_t yPos, std::int32_t& x,
                                   std::int32_t& y);

  // The fractional column and row under a local point; true when it lies on the grid.
  bool GetTileFracAtPosition(const engine::Vector3& local, float& x, float& y) const;
  // The local corner point of a tile (odd rows of a staggered map half a tile to the right).
  engine::Vector3 GetTilePosition(std::int32_t x, std::int32_t y) const;
  // The tile's corner plus half a tile width and one tile height: where things on it stand.
  engine::Vector3 GetTilePositionAmend(std::int32_t x, std::int32_t y) const;
};

}  // namespace varnos
