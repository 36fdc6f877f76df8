#include "core/GridMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Common.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::Korbane {
namespace {

TEST(GridMapTest, KnownKeys) {
  EXPECT_EQ(GridMap::GetPoint(3, 5, 7), 0x30014007);
  EXPECT_EQ(GridMap::GetPoint(0, -2, 3), 0x0FFF8003);
  EXPECT_EQ(GridMap::GetPoint(0, -1, -1), 0x0FFFFFFF);
  EXPECT_EQ(GridMap::GetPoint(1, 2), 0x00004002);
  EXPECT_EQ(GridMap::GetPoint(8192, 0), GridMap::GetPoint(-8192, 0));  // wraps within 14 bits
  EXPECT_EQ(GridMap::GetX(GridMap::GetPoint(8192, 0)), -8192);
  EXPECT_EQ(GridMap::GetLayer(GridMap::GetPoint(8, 0, 0)), -8);
  EXPECT_EQ(GridMap::GetLayer(GridMap::GetPoint(15, 1, 1)), -1);
}

TEST(GridMapTest, EveryCoordinateOfEveryLayerComesBack) {
  // x and y are independent fields: sweep each in full with the other varied.
  for (int layer = 0; layer < 4; ++layer) {
    for (int v = -8192; v <= 8191; ++v) {
      int other = (v * 7919) % 8192;
      for (auto [x, y] : {std::pair{v, other}, std::pair{other, v}}) {
        std::int32_t key = GridMap::GetPoint(layer, x, y);
        ASSERT_EQ(GridMap::GetLayer(key), layer);
        ASSERT_EQ(GridMap::GetX(key), x);
        ASSERT_EQ(GridMap::GetY(key), y);
        if (layer == 0) {
          ASSERT_EQ(GridMap::GetPoint(x, y), key);
        }
      }
    }
  }
}

TEST(CommonTest, SwapExchangesAndRefusesIndicesOutside) {
  std::vector<int> list = {1, 2, 3};
  Common::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  engine::testing::LogCapture log;
  Common::Swap(list, 0, 3);
  Common::Swap(list, -1, 0);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

}  // namespace
}  // namespace varnos::Korbane
