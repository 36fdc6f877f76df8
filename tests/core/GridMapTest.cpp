/*
 * Checks the packed tile keys, the eight-way compass, the cell grid and two small helpers. A key
 * holds a layer in its top four bits and x and y in 14 signed bits each, and the grid tests take a
 * cell either by coordinates or by such a key. Input out of range is part of the contract
 * throughout: it wraps, answers false, or is refused with a log entry that LogCapture counts.
 */
#include "core/GridMap.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/Common.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::Korbane {
namespace {

TEST(GridMapTest, KnownKeys) {
  // 3 << 28 is 0x30000000, 5 << 14 is 0x14000 and 7 fills the low bits. Negative parts are cut to
  // 14 bits first: -2 becomes 0x3FFE, which shifted by 14 gives 0x0FFF8000.
  EXPECT_EQ(GridMap::GetPoint(3, 5, 7), 0x30014007);
  EXPECT_EQ(GridMap::GetPoint(0, -2, 3), 0x0FFF8003);
  EXPECT_EQ(GridMap::GetPoint(0, -1, -1), 0x0FFFFFFF);
  EXPECT_EQ(GridMap::GetPoint(1, 2), 0x00004002);
  EXPECT_EQ(GridMap::GetPoint(8192, 0), GridMap::GetPoint(-8192, 0));  // wraps within 14 bits
  EXPECT_EQ(GridMap::GetX(GridMap::GetPoint(8192, 0)), -8192);
  // The layer is read back as a signed four-bit number, so 8 to 15 come out as -8 to -1.
  EXPECT_EQ(GridMap::GetLayer(GridMap::GetPoint(8, 0, 0)), -8);
  EXPECT_EQ(GridMap::GetLayer(GridMap::GetPoint(15, 1, 1)), -1);
}

TEST(GridMapTest, EveryCoordinateOfEveryLayerComesBack) {
  // x and y are independent fields: sweep each in full with the other varied.
  for (int layer = 0; layer < 4; ++layer) {
    for (int v = -8192; v <= 8191; ++v) {
      // Scatters the second coordinate without leaving the field: the remainder has the sign of v
      // and stays within -8191..8191, and the product, at most about 65 million, fits an int.
      int other = (v * 7919) % 8192;
      for (auto [x, y] : {std::pair{v, other}, std::pair{other, v}}) {
        std::int32_t key = GridMap::GetPoint(layer, x, y);
        ASSERT_EQ(GridMap::GetLayer(key), layer);
        ASSERT_EQ(GridMap::GetX(key), x);
        ASSERT_EQ(GridMap::GetY(key), y);
        // The form without a layer must build the same key as layer 0.
        if (layer == 0) {
          ASSERT_EQ(GridMap::GetPoint(x, y), key);
        }
      }
    }
  }
}

TEST(GridMapTest, Compass) {
  struct Case {
    int direction;
    int degrees;
    int opposite;
    Point step;
  };
  // A direction outside 0..7 gives 0 degrees and no step, but its opposite is still a valid
  // direction, the low three bits of direction + 4. For -13 that is -9, whose low bits are 7; for
  // INT_MAX the low bits 7 + 4 = 11 leave 3.
  const Case cases[] = {
      {GridMap::North, 0, 4, {0, 1}},
      {GridMap::NorthEast, 45, 5, {1, 1}},
      {GridMap::East, 90, 6, {1, 0}},
      {GridMap::SouthEast, 135, 7, {1, -1}},
      {GridMap::South, 180, 0, {0, -1}},
      {GridMap::SouthWest, 225, 1, {-1, -1}},
      {GridMap::West, 270, 2, {-1, 0}},
      {GridMap::NorthWest, 315, 3, {-1, 1}},
      {8, 0, 4, {0, 0}},
      {-1, 0, 3, {0, 0}},
      {-13, 0, 7, {0, 0}},
      {INT_MAX, 0, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    EXPECT_EQ(GridMap::DirectionToDegrees(c.direction), c.degrees);
    EXPECT_EQ(GridMap::Opposite(c.direction), c.opposite);
    EXPECT_EQ(GridMap::DirectionToVector(c.direction), c.step);
    EXPECT_EQ(GridMap::Offset({10, 20}, c.direction), (Point{10 + c.step.x, 20 + c.step.y}));
  }
  EXPECT_EQ(Point::zero(), (Point{0, 0}));
  // Wraps instead of overflowing.
  EXPECT_EQ(GridMap::Offset({INT_MAX, INT_MIN}, GridMap::SouthEast), (Point{INT_MIN, INT_MAX}));
}

TEST(GridMapTest, CellFlagsOfAGrid) {
  // One cell of each value, then the three tests on it, by (x, y) and by tile key.
  const std::array<std::uint8_t, 4> bytes = {GridMap::UNWALK_INVISIBLE, GridMap::UNWALK_VISIBLE,
                                             GridMap::WALK_INVISIBLE, GridMap::WALK_VISIBLE};
  // Four columns and one row, so the cell at x holds the byte at index x.
  CellGrid grid = GridMap::BuildMap(bytes, 4, 1);
  struct Case {
    int x;
    bool walkableAndVisible, walkable, visible;
  };
  const Case cases[] = {{0, false, false, false},
                        {1, false, false, true},
                        {2, false, true, false},
                        {3, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(GridMap::WalkableAndVisibleAt(&grid, c.x, 0), c.walkableAndVisible);
    EXPECT_EQ(GridMap::WalkableAt(&grid, c.x, 0), c.walkable);
    EXPECT_EQ(GridMap::VisibleAt(&grid, c.x, 0), c.visible);
    // Layer 3 makes the key's top bits nonzero, so a lookup that failed to mask them out would
    // miss the cell.
    std::int32_t key = GridMap::GetPoint(3, c.x, 0);  // the layer plays no part
    EXPECT_EQ(GridMap::WalkableAndVisibleAt(&grid, key), c.walkableAndVisible);
    EXPECT_EQ(GridMap::WalkableAt(&grid, key), c.walkable);
    EXPECT_EQ(GridMap::VisibleAt(&grid, key), c.visible);
  }
  // Outside the grid, and without one.
  for (auto [x, y] : {std::pair{4, 0}, std::pair{-1, 0}, std::pair{3, 1}, std::pair{3, -1}}) {
    // The four points lie just past each edge. Column 3 passes all three tests inside the grid, so
    // clamping a bad y back to row 0 would show up as true.
    EXPECT_FALSE(GridMap::WalkableAt(&grid, x, y)) << x << "," << y;
    EXPECT_FALSE(GridMap::VisibleAt(&grid, x, y)) << x << "," << y;
    EXPECT_FALSE(GridMap::WalkableAndVisibleAt(&grid, x, y)) << x << "," << y;
  }
  EXPECT_FALSE(GridMap::WalkableAt(nullptr, 3, 0));
  EXPECT_FALSE(GridMap::VisibleAt(nullptr, GridMap::GetPoint(3, 0)));
  EXPECT_FALSE(GridMap::WalkableAndVisibleAt(nullptr, 3, 0));
  // A tile key with a negative x names a cell outside the grid, not a wrapped one.
  EXPECT_FALSE(GridMap::WalkableAt(&grid, GridMap::GetPoint(-8192 + 3, 0)));
}

TEST(GridMapTest, BuildMapReadsTheBytesRowByRow) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6};
  // Cell (x, y) takes the byte at y * 3 + x, so (0, 1) is index 3 and holds 4.
  CellGrid grid = GridMap::BuildMap(bytes, 3, 2);
  ASSERT_EQ(grid.width(), 3);
  ASSERT_EQ(grid.height(), 2);
  EXPECT_EQ(grid.At(0, 0), 1);
  EXPECT_EQ(grid.At(2, 0), 3);
  EXPECT_EQ(grid.At(0, 1), 4);
  EXPECT_EQ(grid.At(2, 1), 6);
  EXPECT_EQ(grid.At(3, 0), 0);  // not the next row's first cell

  engine::testing::LogCapture log;
  // Four bytes for six cells fill the first row and (0, 1). The remaining cells read 0, and the
  // shortage is logged as a single warning.
  CellGrid part = GridMap::BuildMap(std::span(bytes).first(4), 3, 2);
  EXPECT_EQ(part.At(0, 1), 4);
  EXPECT_EQ(part.At(1, 1), 0);
  EXPECT_EQ(part.At(2, 1), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);

  // Sizes that no grid may have are refused without allocating.
  for (auto [w, h] : {std::pair{-1, 4}, std::pair{4, -1}, std::pair{1 << 16, 1 << 16},
                      std::pair{INT_MAX, INT_MAX}, std::pair{(1 << 20) + 1, 1}}) {
    // 65536 * 65536 is 2^32, which becomes 0 in 32 bits, so a size check on a narrow product would
    // let it through. The last pair is one cell more than 2^20.
    CellGrid refused = GridMap::BuildMap(bytes, w, h);
    EXPECT_EQ(refused.width(), 0) << w << "," << h;
    EXPECT_EQ(refused.height(), 0) << w << "," << h;
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 5);
  CellGrid empty = GridMap::BuildMap({}, 0, 7);
  EXPECT_EQ(empty.width(), 0);
}

TEST(GridMapTest, GetBinaryGroupsTheBitsByFour) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {5, "0000,0000,0000,0000,0000,0000,0000,0101"},
      {-1, "1111,1111,1111,1111,1111,1111,1111,1111"},
      {0x12345678, "0001,0010,0011,0100,0101,0110,0111,1000"},
      {INT_MIN, "1000,0000,0000,0000,0000,0000,0000,0000"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(GridMap::GetBinary(value), text);
    // 32 digits and the 7 commas between the eight groups.
    EXPECT_EQ(GridMap::GetBinary(value).size(), 39u);
  }
}

TEST(CommonTest, SwapExchangesAndRefusesIndicesOutside) {
  std::vector<int> list = {1, 2, 3};
  Common::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  engine::testing::LogCapture log;
  // Index 3 equals the size, the first one outside. Either bad index refuses the whole swap and
  // logs one error.
  Common::Swap(list, 0, 3);
  Common::Swap(list, -1, 0);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace varnos::Korbane
