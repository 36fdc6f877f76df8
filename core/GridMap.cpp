/*
 * Answers direction and cell questions for tile maps and builds cell grids from raw bytes. The
 * tests that take a key unpack x and y from it, ignoring its layer field, and pass them to the
 * coordinate versions, which read the grid through one bounds-checked helper. Direction lookups
 * check their range before indexing the step table.
 */
#include "core/GridMap.h"

#include <array>
#include <cstddef>

#include "platform/base/Log.h"

namespace varnos::Korbane {

namespace {

// Indexed by the compass constants, so the order must follow them. North is y + 1 and east is x +
// 1.
constexpr std::array<Point, 8> kSteps{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

bool IsDirection(int direction) {
  return direction >= GridMap::North && direction <= GridMap::NorthWest;
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The flag is needed besides the value because 0 is also a valid cell value.
std::int32_t Cell(const CellGrid* grid, std::int32_t x, std::int32_t y, bool& inside) {
  inside = grid != nullptr && grid->Contains(x, y);
  return inside ? grid->At(x, y) : 0;
}

}  // namespace

int GridMap::DirectionToDegrees(int direction) {
  return IsDirection(direction) ? direction * 45 : 0;
}

int GridMap::Opposite(int direction) {
  // The second + 8 and % 8 bring a negative remainder back into range: -7 gives -3, then 5. The
  // 64-bit sum keeps + 4 from overflowing near the largest int.
  return static_cast<int>(((std::int64_t{direction} + 4) % 8 + 8) % 8);
}

Point GridMap::DirectionToVector(int direction) {
  return IsDirection(direction) ? kSteps[static_cast<std::size_t>(direction)] : Point::zero();
}

Point GridMap::Offset(Point point, int direction) {
  Point step = DirectionToVector(direction);
  return {WrapAdd(point.x, step.x), WrapAdd(point.y, step.y)};
}

bool GridMap::WalkableAndVisibleAt(const CellGrid* grid, std::int32_t x, std::int32_t y) {
  bool inside = false;
  std::int32_t v = Cell(grid, x, y, inside);
  // An exact match, not a bit test: a cell of 7 fails here although it passes both WalkableAt and
  // VisibleAt.
  return inside && v == WALK_VISIBLE;
}

bool GridMap::WalkableAndVisibleAt(const CellGrid* grid, std::int32_t key) {
  return WalkableAndVisibleAt(grid, GetX(key), GetY(key));
}

bool GridMap::WalkableAt(const CellGrid* grid, std::int32_t x, std::int32_t y) {
  bool inside = false;
  std::int32_t v = Cell(grid, x, y, inside);
  return inside && (v & CHECK_WALK) != 0;
}

bool GridMap::WalkableAt(const CellGrid* grid, std::int32_t key) {
  return WalkableAt(grid, GetX(key), GetY(key));
}

bool GridMap::VisibleAt(const CellGrid* grid, std::int32_t x, std::int32_t y) {
  bool inside = false;
  std::int32_t v = Cell(grid, x, y, inside);
  return inside && (v & CHECK_VISIBLE) != 0;
}

bool GridMap::VisibleAt(const CellGrid* grid, std::int32_t key) {
  return VisibleAt(grid, GetX(key), GetY(key));
}

CellGrid GridMap::BuildMap(std::span<const std::uint8_t> bytes, std::int32_t width,
                           std::int32_t height) {
  const std::int64_t cells = std::int64_t{width} * height;
  // The sides are checked one by one because two negative sides have a positive product. This must
  // come before the grid is allocated.
  if (width < 0 || height < 0 || cells > kMaxCells) {
    engine::Log::Error("GridMap.BuildMap: a grid of " + std::to_string(width) + " x " +
                       std::to_string(height) + " cells is refused");
    return {};
  }
  CellGrid grid(width, height);
  if (static_cast<std::int64_t>(bytes.size()) < cells) {
    engine::Log::Warning("GridMap.BuildMap: " + std::to_string(bytes.size()) + " bytes for " +
                         std::to_string(cells) + " cells; the rest stay 0");
  }
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x);
      // Bytes are read row by row, so the first missing one ends the fill. A 4 x 2 grid with 5
      // bytes gets its whole row 0 and cell (0, 1).
      if (i >= bytes.size()) return grid;
      grid.Set(x, y, bytes[i]);
    }
  }
  return grid;
}

std::string GridMap::GetBinary(std::int32_t value) {
  std::string out;
  // 32 digits and 7 commas.
  out.reserve(39);
  const std::uint32_t bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 32; ++i) {
    if (i > 0 && i % 4 == 0) out += ',';
    out += ((bits >> (31 - i)) & 1u) ? '1' : '0';
  }
  return out;
}

}  // namespace varnos::Korbane
