#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/base/CellGrid.h"
#include "core/base/Point.h"

namespace varnos::Korbane {

// Tile keys: one 32-bit integer per cell and map layer, layer << 28 | x << 14 | y, with x and y
// as 14-bit two's-complement fields (-8192 to 8191; other values wrap within 14 bits). Also an
// eight-direction compass and walk and visibility flags over a cell grid.
class GridMap {
 public:
  // Compass directions, clockwise from north.
  static constexpr int North = 0;
  static constexpr int NorthEast = 1;
  static constexpr int East = 2;
  static constexpr int SouthEast = 3;
  static constexpr int South = 4;
  static constexpr int SouthWest = 5;
  static constexpr int West = 6;
  static constexpr int NorthWest = 7;

  // Bits of a grid cell, and the four cell values they make.
  static constexpr std::uint8_t CHECK_VISIBLE = 1;
  static constexpr std::uint8_t CHECK_WALK = 2;
  static constexpr std::uint8_t UNWALK_INVISIBLE = 0;
  static constexpr std::uint8_t UNWALK_VISIBLE = 1;
  static constexpr std::uint8_t WALK_INVISIBLE = 2;
  static constexpr std::uint8_t WALK_VISIBLE = 3;

  // The most cells a grid built from outside bytes may have (far beyond any map), so that an
  // announced size cannot make us allocate without bound.
  static constexpr std::int64_t kMaxCells = std::int64_t{1} << 20;

  // ---- tile keys ----
  static std::int32_t GetPoint(std::int32_t layer, std::int32_t x, std::int32_t y) {
    std::uint32_t key = (static_cast<std::uint32_t>(layer) << 28) |
                        ((static_cast<std::uint32_t>(x) & 0x3FFFu) << 14) |
                        (static_cast<std::uint32_t>(y) & 0x3FFFu);
    return static_cast<std::int32_t>(key);
  }
  // The key with layer field 0.
  static std::int32_t GetPoint(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(((static_cast<std::uint32_t>(x) << 14) & 0x0FFFC000u) |
                                     (static_cast<std::uint32_t>(y) & 0x3FFFu));
  }
  static std::int16_t GetX(std::int32_t key) {
    return Field(static_cast<std::uint32_t>(key) >> 14);
  }
  static std::int16_t GetY(std::int32_t key) { return Field(static_cast<std::uint32_t>(key)); }
  // Sign kept: layer fields 8 to 15 come back negative.
  static std::int16_t GetLayer(std::int32_t key) { return static_cast<std::int16_t>(key >> 28); }

  // ---- compass ----
  // 0 for a value that is not a direction.
  static int DirectionToDegrees(int direction);
  // Always 0 to 7, also for values outside the compass.
  static int Opposite(int direction);
  // The unit step; (0, 0) for a value that is not a direction.
  static Point DirectionToVector(int direction);
  // Wraps at 32 bits.
  static Point Offset(Point point, int direction);

  // ---- cell grids: false for a missing grid or a cell outside it ----
  static bool WalkableAndVisibleAt(const CellGrid* grid, std::int32_t x, std::int32_t y);
  static bool WalkableAndVisibleAt(const CellGrid* grid, std::int32_t key);
  static bool WalkableAt(const CellGrid* grid, std::int32_t x, std::int32_t y);
  static bool WalkableAt(const CellGrid* grid, std::int32_t key);
  static bool VisibleAt(const CellGrid* grid, std::int32_t x, std::int32_t y);
  static bool VisibleAt(const CellGrid* grid, std::int32_t key);

  // A grid whose cell [x, y] is bytes[y * width + x]. Cells past the end of the bytes stay 0
  // (logged); a negative side or more than kMaxCells cells gives an empty grid (logged).
  static CellGrid BuildMap(std::span<const std::uint8_t> bytes, std::int32_t width,
                           std::int32_t height);

  // The 32 bits, most significant first, in groups of four joined by ",".
  static std::string GetBinary(std::int32_t value);

 private:
  static std::int16_t Field(std::uint32_t bits) {
    std::int32_t v = static_cast<std::int32_t>(bits & 0x3FFFu);
    return static_cast<std::int16_t>(v >= 0x2000 ? v - 0x4000 : v);
  }
};

}  // namespace varnos::Korbane
