/*
 * Converts between tile columns and rows, diagonal cell coordinates and local points. The two
 * static conversions work on integers alone, while the others read the instance's tile size,
 * origin and type. GetTileFracAtPosition goes from a point to a tile, and the two position methods
 * go from a tile to a point.
 */
#include "world/tilemap/TileMapGeometry.h"

#include <cmath>

namespace varnos {

void TileMapGeometry::TileXYToCoordinate(std::int32_t x, std::int32_t y, std::int32_t& xPos,
                                         std::int32_t& yPos) {
  // Floor, not integer division, so that negative rows round down: row -1 gives h = -1. For column
  // 3, row 5, h is 2 and the result is (1, 6).
  std::int32_t h = static_cast<std::int32_t>(std::floor(static_cast<double>(y) / 2.0));
  xPos = x - h;
  yPos = x + y - h;
}

void TileMapGeometry::CoordinationToTileXY(std::int32_t xPos, std::int32_t yPos, std::int32_t& x,
                                           std::int32_t& y) {
  y = yPos - xPos;
  x = xPos + (yPos - xPos) / 2;
}

bool TileMapGeometry::GetTileFracAtPosition(const engine::Vector3& local, float& x,
                                            float& y) const {
  if (tileType == 0) {
    x = (local.x - tileOrigin.x) / tileSize.x;
    y = (local.y - tileOrigin.y) / tileSize.y;
  } else if (tileType == 1) {
    if (tileSize.x == 0) {
      x = y = 0;
      return false;
    }
    float tileAngle = std::atan2(tileSize.y, tileSize.x * 0.5f);
    float fx = (local.x - tileOrigin.x) / tileSize.x;
    float fy = (local.y - tileOrigin.y) / tileSize.y;
    // Rows are taken in pairs: iy picks the even row, and the fractions tell where in that cell
    // the point lies. With tile size (1, 0.5) and a zero origin, point (0.9, 0.9) has both
    // fractions at 0.9, starts as column 0, row 0, and moves to row 1.
    float half = fy * 0.5f;
    float iy = std::trunc(half);
    float fry = half - iy;
    float frx = std::fmod(fx, 1.0f);
    x = std::trunc(fx);
    y = 2.0f * iy;
    if (frx > 0.5f) {
      if (fry > 0.5f && std::atan2(1.0f - fry, (frx - 0.5f) * 2.0f) < tileAngle)
        y += 1;
      else if (fry < 0.5f && std::atan2(fry, (frx - 0.5f) * 2.0f) < tileAngle)
        y -= 1;
    } else if (frx < 0.5f) {
      if (fry > 0.5f && std::atan2(fry - 0.5f, frx * 2.0f) > tileAngle) {
        y += 1;
        x -= 1;
      } else if (fry < 0.5f && std::atan2(fry, (0.5f - frx) * 2.0f) < tileAngle) {
        y -= 1;
        x -= 1;
      }
    }
  } else {
    x = y = 0;
    return false;
  }
  // A step to row or column -1 above ends here as false, though x and y keep their values.
  return x >= 0 && x < static_cast<float>(width) && y >= 0 && y < static_cast<float>(height);
}

engine::Vector3 TileMapGeometry::GetTilePosition(std::int32_t x, std::int32_t y) const {
  float o = (tileType == 1 && (y & 1) == 1) ? 0.5f : 0.0f;
  return {(static_cast<float>(x) + o) * tileSize.x + tileOrigin.x,
          static_cast<float>(y) * tileSize.y + tileOrigin.y, 0};
}

engine::Vector3 TileMapGeometry::GetTilePositionAmend(std::int32_t x, std::int32_t y) const {
  engine::Vector3 p = GetTilePosition(x, y);
  return {p.x + tileSize.x * 0.5f, p.y + tileSize.y, p.z};
}

}  // namespace varnos
