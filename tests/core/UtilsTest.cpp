/*
 * Pins the exact results of the Utils helpers for grid and tile conversion, directions, distances,
 * text formatting, small arithmetic and shuffling. Most tests call a helper and compare with
 * literal values, edge cases included. Conversions that need a map reach it through the
 * replaceable hook Utils::getTileMap, which the fixture can point at a fake map with simple,
 * predictable geometry. Tests that do not install the fake see the fallback results instead.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/GridMap.h"
#include "platform/base/Random.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using engine::Vector2;
using engine::Vector3;
using Korbane::GridMap;

// Cells two units apart on y; tiles are whole units, on the map when both are 0..9.
class FakeTileMap : public ITileMap {
 public:
  // The scale differs between the axes, so an x and y swap shows up: cell (3, 4) lies at (3, 8).
  Vector3 CoordinateToPostion(int xPos, int yPos) const override {
    return {static_cast<float>(xPos), 2.0f * static_cast<float>(yPos), 0.0f};
  }
  // The tile is written even when the answer is false; the off-map conversion test relies on that.
  // The casts cut toward zero, so 3.5 gives tile 3 and -0.5 gives tile 0.
  bool GetTileAtPosition(const Vector3& p, int& x, int& y) const override {
    x = static_cast<int>(p.x);
    y = static_cast<int>(p.y);
    return x >= 0 && y >= 0 && x < 10 && y < 10;
  }
  // The bases 10, 100 and 200 tell which of the three layer methods produced a result.
  int GetLayerIndex(TileMapLayer layer) override { return 10 + static_cast<int>(layer); }
  int GetLayerSortingOrder(TileMapLayer layer) override { return 100 + static_cast<int>(layer); }
  int GetLayerSortingOrder(int index) const override { return 200 + index; }
};

class UtilsTest : public ::testing::Test {
 protected:
  // The hook hands out a pointer to this fixture's member, so it is valid only while the fixture
  // lives.
  void UseMap() {
    Utils::getTileMap = [this] { return &map; };
  }
  // The tile map hook is the world's own.
  engine::testing::World world;
  FakeTileMap map;
};

TEST_F(UtilsTest, CellsAndTilesConvert) {
  int a = 0, b = 0;
  // With half = y / 2 rounded down, the cell is (x - half, x + y - half): for (3, 5) half is 2,
  // giving (1, 6). Rounding down matters for negative rows: for y = -1 half is -1, giving (1, 0).
  Utils::TileXYToCoordinate(3, 5, a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 6);
  Utils::CoordinationToTileXY(1, 6, a, b);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  Utils::TileXYToCoordinate(0, -1, a, b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  // Inverse for every row from 0 on.
  for (int x = -20; x <= 20; ++x) {
    for (int y = 0; y <= 40; ++y) {
      int xPos, yPos, x2, y2;
      Utils::TileXYToCoordinate(x, y, xPos, yPos);
      Utils::CoordinationToTileXY(xPos, yPos, x2, y2);
      ASSERT_EQ(x2, x) << x << "," << y;
      ASSERT_EQ(y2, y) << x << "," << y;
    }
  }
  // The difference INT_MAX - INT_MIN does not fit an int; the call only has to finish without
  // signed overflow, so its results are not compared.
  Utils::CoordinationToTileXY(INT_MIN, INT_MAX, a, b);  // wraps, no overflow
}

TEST_F(UtilsTest, WithoutATileMapConversionsGiveZero) {
  EXPECT_EQ(Utils::CoordinationToPoint(3, 4), Vector3::zero());
  // The non-zero start values prove that the outputs are written even without a map.
  int x = 7, y = 7;
  Utils::PointToTileXY({5.0f, 5.0f, 0.0f}, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  x = y = 7;
  Utils::PointToCoordination({5.0f, 5.0f, 0.0f}, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(Utils::GetLayerSortingOrder(TileMapLayer::Surface), 0);
  EXPECT_EQ(Utils::GetLayerSortingOrder(2), 0);
  EXPECT_EQ(Utils::GetLayerIndex(TileMapLayer::Surface), 0);
  // A hook that is set but returns null must give the same zero as no usable map at all.
  Utils::getTileMap = [] { return static_cast<ITileMap*>(nullptr); };
  EXPECT_EQ(Utils::CoordinationToPoint(3, 4), Vector3::zero());
}

TEST_F(UtilsTest, ConversionsGoThroughTheCurrentTileMap) {
  UseMap();
  EXPECT_EQ(Utils::CoordinationToPoint(3, 4), Vector3(3.0f, 8.0f, 0.0f));
  int x = 0, y = 0;
  Utils::PointToTileXY({3.5f, 5.0f, 0.0f}, x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 5);
  // The point is first cut to tile (3, 5) and then converted to cell (1, 6).
  Utils::PointToCoordination({3.5f, 5.0f, 0.0f}, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 6);
  Utils::PointToCoordination({30.0f, 50.0f, 0.0f}, x, y);  // off the map: converted anyway
  EXPECT_EQ(x, 30 - 25);
  EXPECT_EQ(y, 30 + 50 - 25);
  EXPECT_EQ(Utils::GetLayerSortingOrder(TileMapLayer::Surface), 102);
  EXPECT_EQ(Utils::GetLayerSortingOrder(3), 203);
  EXPECT_EQ(Utils::GetLayerIndex(TileMapLayer::Obscured), 13);

  // The direction is taken between cell positions and scaled to length one: one cell forward is 2
  // units on the fake map, yet y comes out as 1.
  Vector3 forward = Utils::ToSpriteDirection(2, 2, MoveDirection::Forward);
  EXPECT_FLOAT_EQ(forward.y, 1.0f);
  EXPECT_FLOAT_EQ(forward.x, 0.0f);
  Vector3 left = Utils::ToSpriteDirection(2, 2, MoveDirection::Left);
  EXPECT_FLOAT_EQ(left.x, -1.0f);
  // Two cells right of (1, 1) is cell (3, 1), whose position on the fake map is (3, 2).
  EXPECT_EQ(Utils::GetNextPoint(MoveDirection::Right, 1, 1, 2), Vector2(3.0f, 2.0f));
  EXPECT_EQ(Utils::GetNextPoint(static_cast<MoveDirection>(9), 1, 1, 2), Vector2(0.0f, 0.0f));
}

TEST_F(UtilsTest, DistancesAndKeys) {
  // The argument order is x1, x2, y1, y2: |1 - 4| + |5 - 1| = 7. The range distance takes the
  // larger part instead, here 4.
  EXPECT_EQ(Utils::GetCoordinateDistance(1, 4, 5, 1), 7);  // x values first, then y values
  EXPECT_EQ(Utils::GeRangeDistance(1, 4, 5, 1), 4);
  EXPECT_EQ(Utils::GeRangeDistance(0, 0, -3, 3), 6);
  // A point exactly on the radius counts as inside: 3 and 4 give a distance of 5.
  EXPECT_TRUE(Utils::InCircle(0, 0, 3, 4, 5.0f));
  EXPECT_FALSE(Utils::InCircle(0, 0, 3, 4, 4.99f));
  EXPECT_TRUE(Utils::InCircle(2, 2, 2, 2, 0.0f));
  // The key is x * 65536 + y, so (1, 2) gives 65538. It differs from the GridMap key for the same
  // cell, so the two kinds must not be mixed.
  EXPECT_EQ(Utils::GetCoordinateXY(1, 2), 65538);
  EXPECT_EQ(Utils::GetCoordinateXY(-1, 0), -65536);
  EXPECT_NE(Utils::GetCoordinateXY(1, 2), GridMap::GetPoint(1, 2));
  // 40000 * 65536 is 2621440000, above INT_MAX, and wraps to -1673527296.
  EXPECT_EQ(Utils::GetCoordinateXY(40000, 0), static_cast<int>(40000u * 65536u));  // wraps
  (void)Utils::GetCoordinateDistance(INT_MIN, INT_MAX, 0, 0);                      // no overflow
}

// The listed order is kept, so comparing with these keys also fixes the order in which cells are
// returned.
std::vector<std::int32_t> Keys(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<std::int32_t> keys;
  for (auto [x, y] : cells) keys.push_back(GridMap::GetPoint(x, y));
  return keys;
}

TEST_F(UtilsTest, BandsInFrontOfACell) {
  // The third argument widens the band to both sides: 1 around x = 5 gives columns 4 to 6. The
  // fourth is its depth, and here it counts the cell's own row, so 2 gives rows 5 and 6.
  EXPECT_EQ(Utils::GetGridPoint(5, 5, 1, 2, MoveDirection::Forward),
            Keys({{4, 5}, {4, 6}, {5, 5}, {5, 6}, {6, 5}, {6, 6}}));
  // Backward and Left add the starting row or column to the depth, so 2 gives three rows: 5, 4 and
  // 3.
  EXPECT_EQ(Utils::GetGridPoint(5, 5, 1, 2, MoveDirection::Backward),
            Keys({{4, 5}, {4, 4}, {4, 3}, {5, 5}, {5, 4}, {5, 3}, {6, 5}, {6, 4}, {6, 3}}));
  EXPECT_EQ(Utils::GetGridPoint(5, 5, 0, 3, MoveDirection::Right), Keys({{5, 5}, {6, 5}, {7, 5}}));
  EXPECT_EQ(Utils::GetGridPoint(5, 5, 1, 1, MoveDirection::Left),
            Keys({{5, 4}, {4, 4}, {5, 5}, {4, 5}, {5, 6}, {4, 6}}));
  EXPECT_TRUE(Utils::GetGridPoint(5, 5, 1, 1, static_cast<MoveDirection>(4)).empty());
  EXPECT_TRUE(Utils::GetGridPoint(5, 5, 1, 0, MoveDirection::Forward).empty());

  // Without a direction the square runs from -r up to but not including +r on each axis, so r = 1
  // gives 4 cells and r = 2 gives 16.
  EXPECT_EQ(Utils::GetGridPoint(0, 0, 1), Keys({{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}));
  EXPECT_EQ(Utils::GetGridPoint(0, 0, 2).size(), 16u);
  EXPECT_TRUE(Utils::GetGridPoint(0, 0, 0).empty());
}

TEST_F(UtilsTest, Facings) {
  using D = MoveDirection;
  // A value outside the four directions, used to reach the fallback of each helper.
  const D other = static_cast<D>(7);
  struct Off {
    D in, out;
  } offs[] = {{D::Forward, D::Backward},
              {D::Right, D::Left},
              {D::Backward, D::Forward},
              {D::Left, D::Right},
              {other, D::Right}};
  for (const Off& o : offs) {
    EXPECT_EQ(Utils::GetOffDirection(o.in), o.out);
    EXPECT_EQ(Utils::GetBackDirection(o.in), o.out);
  }
  // The x values decide first, and y counts only when they are equal; hence a target at (2, 9) is
  // Right, not Forward. The same cell gives Backward.
  EXPECT_EQ(Utils::GetOffMoveDirection(1, 1, 1, 1), D::Backward);
  EXPECT_EQ(Utils::GetOffMoveDirection(1, 1, 1, 2), D::Forward);
  EXPECT_EQ(Utils::GetOffMoveDirection(1, 1, 2, 9), D::Right);
  EXPECT_EQ(Utils::GetOffMoveDirection(2, 1, 1, 9), D::Left);

  // Only the signs matter: x below zero and y above zero together select one of four results. Zero
  // counts as neither, so the zero vector falls to Right.
  EXPECT_EQ(Utils::ToSpriteDirection(Vector3(0, 0, 0)), D::Right);
  EXPECT_EQ(Utils::ToSpriteDirection(Vector3(-1, 0, 0)), D::Backward);
  EXPECT_EQ(Utils::ToSpriteDirection(Vector3(0, 1, 0)), D::Forward);
  EXPECT_EQ(Utils::ToSpriteDirection(Vector3(-1, 1, 0)), D::Left);

  const float angles[] = {45, 135, 225, 315};
  const Vector3 eulers[] = {{-22.5f, 45, 0}, {22.5f, 135, 0}, {22.5f, 225, 0}, {-22.5f, 315, 0}};
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(Utils::MoveDirectionAngle(static_cast<D>(d)), angles[d]);
    EXPECT_EQ(Utils::MoveDirectionEuler(static_cast<D>(d)), eulers[d]);
    // The lookup tables are indexed by the enum's numbers, so reordering the directions would
    // break them.
    EXPECT_EQ(Utils::Direction(static_cast<D>(d)), Utils::dirPoint[static_cast<std::size_t>(d)]);
    EXPECT_EQ(Utils::Direction(static_cast<D>(d)).x, Utils::dirPointX[static_cast<std::size_t>(d)]);
    EXPECT_EQ(Utils::Direction(static_cast<D>(d)).y, Utils::dirPointY[static_cast<std::size_t>(d)]);
  }
  EXPECT_EQ(Utils::MoveDirectionAngle(other), 0.0f);
  // An unknown direction gets the same tilt as direction 3, although its plain angle is 0.
  EXPECT_EQ(Utils::MoveDirectionEuler(other), eulers[3]);
  EXPECT_EQ(Utils::Direction(other), Vector2(0, 0));

  int x = 9, y = 9;
  Utils::GetNextPoint(D::Backward, 3, 3, 2, x, y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 1);
  // An unknown direction yields cell (0, 0), not the starting cell (3, 3).
  Utils::GetNextPoint(other, 3, 3, 2, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(UtilsTest, ShortTexts) {
  EXPECT_EQ(Utils::ToDoubleZeroString(9), "09");
  EXPECT_EQ(Utils::ToDoubleZeroString(10), "10");
  // A zero goes before any number below 10, so a negative one keeps its sign after the zero. The
  // countdown text shows the same for -5.
  EXPECT_EQ(Utils::ToDoubleZeroString(-3), "0-3");
  // Hours appear only once there are any, and without padding: 36125 is 10 * 3600 + 2 * 60 + 5.
  struct Cd {
    std::int64_t seconds;
    const char* text;
  } cds[] = {{0, "00:00"},      {59, "00:59"},       {3599, "59:59"},
             {3600, "1:00:00"}, {36125, "10:02:05"}, {-5, "00:0-5"}};
  for (const Cd& c : cds) EXPECT_EQ(Utils::GetNormalCDString(c.seconds), c.text) << c.seconds;

  EXPECT_EQ(Utils::GetCountStr(9999), "9999");
  // From 10000 on, thousands are cut and not rounded: 123456 becomes 123k.
  EXPECT_EQ(Utils::GetCountStr(10000), "10k");
  EXPECT_EQ(Utils::GetCountStr(123456), "123k");
  EXPECT_EQ(Utils::GetNumberStr(0), "+0");
  EXPECT_EQ(Utils::GetNumberStr(5), "+5");
  EXPECT_EQ(Utils::GetNumberStr(-5), "-5");
  // Each character gets the prefix in front, and the slash is replaced by the letter l.
  EXPECT_EQ(Utils::GetNumberFontString("12/30", "n"), "n1n2nln3n0");
  EXPECT_EQ(Utils::GetNumberFontString(-12, "n"), "n-n1n2");

  // Channels are cut to whole numbers, 0.5 * 255 = 127.5 giving 7f, and alpha is dropped. Values
  // outside 0 to 1 are clamped, and NaN gives 00.
  EXPECT_EQ(Utils::ColorToString({1.0f, 0.5f, 0.0f, 0.2f}), "ff7f00");
  EXPECT_EQ(Utils::RichTextByColor("hi", {0.0f, 1.0f, 0.0f}), "[00ff00]hi[-]");
  EXPECT_EQ(Utils::ColorToString({2.0f, -1.0f, NAN}), "ff0000");

  EXPECT_FALSE(Utils::IsSpecialChat(""));
  EXPECT_FALSE(Utils::IsSpecialChat("ab%"));
  // True means that the text is not empty and holds none of the rejected characters.
  EXPECT_TRUE(Utils::IsSpecialChat("abc"));
  for (const char* bad : {"a,b", "#", "<b>", "x&y"}) EXPECT_FALSE(Utils::IsSpecialChat(bad)) << bad;

  EXPECT_EQ(Utils::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Utils::GetMD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST_F(UtilsTest, NamedPlaceholders) {
  std::vector<std::string> asked;
  Utils::FormatStrHandle upper = [&](const std::string& name) {
    asked.push_back(name);
    std::string out = name;
    std::transform(out.begin(), out.end(), out.begin(), ::toupper);
    return out;
  };
  EXPECT_EQ(Utils::GetFormatStr("Cost {count} of {itemname}", upper), "Cost COUNT of ITEMNAME");
  // A name still open at the end of the text is dropped without asking the handler.
  EXPECT_EQ(Utils::GetFormatStr("tail {ab", upper), "tail ");
  asked.clear();
  // A closing brace with no opening one still asks the handler, with an empty name.
  EXPECT_EQ(Utils::GetFormatStr("a}b", upper), "ab");
  EXPECT_EQ(asked, std::vector<std::string>{""});
  // The name is kept after "}" until the next "{".
  asked.clear();
  EXPECT_EQ(Utils::GetFormatStr("{x}-}", upper), "X-X");
  EXPECT_EQ(asked, (std::vector<std::string>{"x", "x"}));
  // A second opening brace starts the name again, so the "a" is lost.
  EXPECT_EQ(Utils::GetFormatStr("{a{b}", upper), "B");
  // Braces of composite formatting are not special here, and nothing is formatted twice.
  EXPECT_EQ(Utils::GetFormatStr("{0:N0}", [](const std::string&) { return std::string("{1}"); }),
            "{1}");
  EXPECT_EQ(Utils::GetFormatStr("n={n}", Utils::FormatStrHandle()), "n=");
}

TEST_F(UtilsTest, SmallNumbers) {
  EXPECT_EQ(Utils::BitCount(0), 0);
  // Negative values count as 0, not as their two's complement bits.
  EXPECT_EQ(Utils::BitCount(-1), 0);
  EXPECT_EQ(Utils::BitCount(7), 3);
  EXPECT_EQ(Utils::BitCount(INT_MAX), 31);

  EXPECT_EQ(Utils::GetRowLimitCount(0, 5, 3), 15);
  // Rows are rounded up and then raised to the minimum: 16 items in 5 columns need 4 rows, so 20.
  // No items still give 3 * 5 = 15.
  EXPECT_EQ(Utils::GetRowLimitCount(16, 5, 3), 20);
  EXPECT_EQ(Utils::GetRowLimitCount(15, 5, 1), 15);
  {
    engine::testing::LogCapture log;
    EXPECT_EQ(Utils::GetRowLimitCount(16, 0, 3), 0);  // no columns: nothing to show
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  }

  EXPECT_TRUE(Utils::TransferCharToBool('1'));
  EXPECT_TRUE(Utils::TransferCharToBool('9'));
  EXPECT_FALSE(Utils::TransferCharToBool('0'));
  EXPECT_FALSE(Utils::TransferCharToBool('x'));
  EXPECT_FALSE(Utils::TransferCharToBool('-'));

  for (int t = 0; t <= 21; ++t) {
    auto type = static_cast<SceneObjType>(t);
    bool ground = type == SceneObjType::Floor || type == SceneObjType::Water;
    EXPECT_EQ(Utils::DontInteractionType(type), ground) << t;
    EXPECT_EQ(Utils::DontObscured(type), ground) << t;
  }

  // The first point is the vertex and the second fixes the width: 4 / 2² = 1, so x = 3 gives 9.
  EXPECT_FLOAT_EQ(Utils::GetQuadraticY({0, 0}, {2, 4}, 3), 9.0f);
  EXPECT_FLOAT_EQ(Utils::GetQuadraticY({1, 1}, {3, 5}, 1), 1.0f);
  // Items spread evenly over the width around zero, with width / (count - 1) between them: 10 / 2
  // = 5. A single item, where that divisor would be 0, sits at 0.
  EXPECT_EQ(Utils::GetPerLocation(10, 0, 1), 0.0f);
  EXPECT_FLOAT_EQ(Utils::GetPerLocation(10, 0, 3), -5.0f);
  EXPECT_FLOAT_EQ(Utils::GetPerLocation(10, 1, 3), 0.0f);
  EXPECT_FLOAT_EQ(Utils::GetPerLocation(10, 2, 3), 5.0f);
  EXPECT_FALSE(Utils::IsLowDevice());
  EXPECT_FLOAT_EQ(Utils::GetTabAnimationTime(), 0.6f);
}

TEST_F(UtilsTest, RandomSortShufflesACopy) {
  std::vector<int> list(20);
  for (int i = 0; i < 20; ++i) list[static_cast<std::size_t>(i)] = i;
  // Seeding again with the same number repeats the random sequence, so both shuffles must match.
  engine::Random::InitState(7);
  std::vector<int> a = Utils::RandomSort(list);
  engine::Random::InitState(7);
  std::vector<int> b = Utils::RandomSort(list);
  EXPECT_EQ(a, b);  // the seeded source decides
  EXPECT_NE(a, list);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  // Equal after sorting means that no element was lost or doubled.
  EXPECT_EQ(sorted, list);
  EXPECT_EQ(list[0], 0);
  EXPECT_TRUE(Utils::RandomSort(std::vector<int>{}).empty());
  engine::Random::SetSource(nullptr);
}

}  // namespace
}  // namespace varnos
