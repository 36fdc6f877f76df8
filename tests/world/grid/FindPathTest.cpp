/*
 * Checks the grid path search by its results: the route, the cells it asks about, its reach from
 * the start and the cases where it gives nothing. Drawn maps supply the start, the target and the
 * walk test, and the returned cells are turned back into step letters for comparison. The other
 * searches run on an open grid or with lambdas that refuse, count or record cells. A result
 * without a value means that no path was given, while a value holding no cells means that the
 * start already is the target.
 */
#include "world/grid/FindPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/base/StorageFixtures.h"

namespace varnos {
namespace {

// A hand-drawn map: the first line is the highest y, x grows to the right. "#" is a wall, "S"
// the start, "T" the target; every other character is floor, and outside the drawing is wall.
struct Drawing {
  std::vector<std::string> rows;

  // Rows are stored top down while y grows upwards, so the row index is flipped: in a drawing of
  // three rows a "T" at column 2 of row 0 is (2, 2). A missing letter fails the test but still
  // returns a default node, so the caller runs on.
  XyNode Find(char c) const {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      auto col = rows[r].find(c);
      if (col != std::string::npos) {
        return {static_cast<int>(col), static_cast<int>(rows.size() - 1 - r)};
      }
    }
    ADD_FAILURE() << "no " << c << " drawn";
    return {};
  }
  // The range of y is checked before it is used as an unsigned index. The width is taken from the
  // row itself, so rows of unequal length are fine.
  bool Walkable(const XyNode& n) const {
    if (n.y < 0 || n.y >= static_cast<int>(rows.size()) || n.x < 0) return false;
    const std::string& row = rows[rows.size() - 1 - static_cast<std::size_t>(n.y)];
    return n.x < static_cast<int>(row.size()) && row[static_cast<std::size_t>(n.x)] != '#';
  }
};

// The path as steps from the start: F(orward +y), R(ight +x), B(ackward -y), L(eft -x).
std::optional<std::string> Steps(const std::optional<FindPath::Path>& path, XyNode start) {
  // Keeps "no path" apart from an empty path, which gives an empty string.
  if (!path) return std::nullopt;
  std::string steps;
  XyNode at = start;
  for (std::size_t i = 0; i < path->size(); ++i) {
    const XyNode& n = (*path)[i];
    // The start is part of the path but not a step, so "RRFF" stands for five cells.
    if (i == 0) {
      EXPECT_EQ(n, start) << "a path begins at its start";
      continue;
    }
    if (n == XyNode{at.x, at.y + 1})
      steps += 'F';
    else if (n == XyNode{at.x + 1, at.y})
      steps += 'R';
    else if (n == XyNode{at.x, at.y - 1})
      steps += 'B';
    else if (n == XyNode{at.x - 1, at.y})
      steps += 'L';
    else
      ADD_FAILURE() << "a jump from " << at.ToString() << " to " << n.ToString();
    // Moves on even after a jump, so one bad step is reported once and the following ones are
    // measured from the cell really reached.
    at = n;
  }
  return steps;
}

TEST(FindPathTest, PathsOnDrawnMaps) {
  const Drawing open3 = {{
      "..T",
      "...",
      "S..",
  }};
  const Drawing pillar = {{
      "..T",
      ".#.",
      "S..",
  }};
  // The start is (0, 0) and the target (1, 0). The wall at (0, 1) blocks the facing, which must
  // not keep the search from turning right.
  const Drawing hook = {{
      "...",
      "##.",
      "ST.",
  }};
  // The only gap in the wall is at x = 4, so the way is four right, two forward and four left.
  const Drawing uTurn = {{
      "T....",
      "####.",
      "S....",
  }};
  const Drawing walled = {{
      ".....",
      ".###.",
      ".#T#.",
      ".###.",
      "S....",
  }};
  const Drawing corridor = {{
      "S#T",
      ".#.",
      "...",
  }};
  struct Case {
    const char* name;
    const Drawing* map;
    MoveDirection facing;
    std::optional<std::string> steps;
  };
  // Lets the table hold a facing outside the four directions. With 7 no direction is preferred,
  // and the result is the same as for facing forward.
  const auto dir = [](int d) { return static_cast<MoveDirection>(d); };
  const Case cases[] = {
      // Among the shortest paths the facing wins, then the ascending order.
      {"open, facing right", &open3, MoveDirection::Right, "RRFF"},
      {"open, facing forward", &open3, MoveDirection::Forward, "FFRR"},
      {"open, facing backward", &open3, MoveDirection::Backward, "FFRR"},
      {"open, facing left", &open3, MoveDirection::Left, "FFRR"},
      {"open, no facing", &open3, dir(7), "FFRR"},
      {"pillar, facing right", &pillar, MoveDirection::Right, "RRFF"},
      {"pillar, facing forward", &pillar, MoveDirection::Forward, "FFRR"},
      // The target beside the start, the way ahead walled.
      {"hook, facing forward", &hook, MoveDirection::Forward, "R"},
      {"u-turn", &uTurn, MoveDirection::Forward, "RRRRFFLLLL"},
      {"walled-in target", &walled, MoveDirection::Right, std::nullopt},
      {"corridor", &corridor, MoveDirection::Forward, "BBRRFF"},
      {"corridor, facing left", &corridor, MoveDirection::Left, "BBRRFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const XyNode s = c.map->Find('S');
    const XyNode t = c.map->Find('T');
    auto path = FindPath::Find(s.x, s.y, c.facing, t.x, t.y,
                               [&](const XyNode& n) { return c.map->Walkable(n); });
    EXPECT_EQ(Steps(path, s), c.steps);
  }
}

// Both ways to a diagonal neighbour take two steps, so only the facing decides which corner is
// passed. A null walk test leaves every cell open.
TEST(FindPathTest, DiagonalNeighbourGoesAlongTheFacing) {
  auto right = FindPath::Find(0, 0, MoveDirection::Right, 1, 1, nullptr);
  ASSERT_TRUE(right);
  EXPECT_EQ(*right, (FindPath::Path{{0, 0}, {1, 0}, {1, 1}}));
  auto forward = FindPath::Find(0, 0, MoveDirection::Forward, 1, 1, nullptr);
  ASSERT_TRUE(forward);
  EXPECT_EQ(*forward, (FindPath::Path{{0, 0}, {0, 1}, {1, 1}}));
  auto ahead = FindPath::Find(4, 4, MoveDirection::Backward, 4, 2, nullptr);
  ASSERT_TRUE(ahead);
  EXPECT_EQ(*ahead, (FindPath::Path{{4, 4}, {4, 3}, {4, 2}}));
}

// The facing is tried first and the others follow in ascending order, so 2 gives 2, 0, 1, 3. The
// values 4 and -1 are no direction and leave the plain order.
TEST(FindPathTest, DirectionOrder) {
  const std::pair<int, std::array<int, 4>> cases[] = {
      {0, {0, 1, 2, 3}}, {1, {1, 0, 2, 3}}, {2, {2, 0, 1, 3}},
      {3, {3, 0, 1, 2}}, {4, {0, 1, 2, 3}}, {-1, {0, 1, 2, 3}},
  };
  for (const auto& [facing, order] : cases) {
    FindPath finder;
    // With both tests refusing, the search finds nothing, but the order it set up can still be
    // read from the finder.
    finder.SetInfo([](const XyNode&) { return false; }, [](const XyNode&) { return false; });
    EXPECT_FALSE(finder.Find(0, 0, static_cast<MoveDirection>(facing)));
    EXPECT_EQ(finder.findDir(), order) << facing;
  }
}

// Other paths include their start, but here the path has no cells at all, so a caller must not
// read its first cell without checking.
TEST(FindPathTest, StartThatIsTheTargetGivesAnEmptyPathWithoutAWalkTest) {
  int walkAsked = 0;
  auto path = FindPath::Find(3, -2, MoveDirection::Left, 3, -2, [&](const XyNode&) {
    ++walkAsked;
    return true;
  });
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->empty());
  EXPECT_EQ(walkAsked, 0);
}

// The limit of nine holds for each axis on its own: (9, 9) is reached in 18 steps, which makes 19
// cells with the start, while (10, 0) fails after only ten.
TEST(FindPathTest, StaysWithinNineCellsOfTheStart) {
  struct Case {
    int ex, ey;
    std::optional<std::size_t> cells;
  };
  const Case cases[] = {
      {9, 9, 19},
      {-9, 9, 19},
      {0, -9, 10},
      {10, 0, std::nullopt},
      {3, -10, std::nullopt},
      {10, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ex) + "," + std::to_string(c.ey));
    // No walk test: every cell of the block is walkable.
    auto path = FindPath::Find(100, -50, MoveDirection::Forward, 100 + c.ex, -50 + c.ey, nullptr);
    // Stops the test on a mismatch, so the expected count below is read only when there is one.
    ASSERT_EQ(path.has_value(), c.cells.has_value());
    if (path) {
      EXPECT_EQ(path->size(), *c.cells);
    }
  }
}

TEST(FindPathTest, BoundIsFromTheStartNotFromTheNode) {
  // The only way round the wall leaves the block: no path, though the target is 2 cells off.
  auto walk = [](const XyNode& n) { return !(n.x == 1 && n.y >= -9); };
  // The first gap in the wall is at (1, -10), ten rows from the start.
  EXPECT_FALSE(FindPath::Find(0, 0, MoveDirection::Right, 2, 0, walk));
  // One row lower the way is inside the block again.
  auto walkLower = [](const XyNode& n) { return !(n.x == 1 && n.y >= -8); };
  auto path = FindPath::Find(0, 0, MoveDirection::Right, 2, 0, walkLower);
  ASSERT_TRUE(path);
  // The gap is now at (1, -9): nine down, two right and nine up make 20 steps, or 21 cells with
  // the start.
  EXPECT_EQ(path->size(), 21u);
}

TEST(FindPathTest, WalkTestComesBeforeTheTargetTest) {
  // A target that cannot be walked on is never reached, however open around it.
  auto path = FindPath::Find(0, 0, MoveDirection::Forward, 0, 2,
                             [](const XyNode& n) { return !(n.x == 0 && n.y == 2); });
  EXPECT_FALSE(path);
  // The first cell that passes the target test wins, not the nearest by another measure.
  auto firstOf = FindPath::Find(
      0, 0, MoveDirection::Left, [](const XyNode& n) { return n.x == 2 || n.x == -2; }, nullptr);
  ASSERT_TRUE(firstOf);
  // Both accepted cells are two steps away, so facing left settles the tie.
  EXPECT_EQ(firstOf->back(), (XyNode{-2, 0}));
}

// A target test that refuses everything makes the search run until the block is used up.
TEST(FindPathTest, LooksAtEachCellOfTheBlockAndNeverTheStart) {
  std::set<std::pair<int, int>> asked;
  bool startAsked = false;
  auto path = FindPath::Find(
      5, 5, MoveDirection::Forward, [](const XyNode&) { return false; },
      [&](const XyNode& n) {
        startAsked |= n == XyNode{5, 5};
        EXPECT_LE(std::max(std::abs(n.x - 5), std::abs(n.y - 5)), 9) << n.ToString();
        asked.insert({n.x, n.y});
        return true;
      });
  EXPECT_FALSE(path);
  EXPECT_FALSE(startAsked);
  // The set drops repeats, so this counts distinct cells: 19 by 19 without the start is 360.
  EXPECT_EQ(asked.size(), 19u * 19u - 1u);
}

// The two null tests differ in meaning: without a target test nothing can match, without a walk
// test everything is floor.
TEST(FindPathTest, EmptyTargetTestFindsNothing) {
  EXPECT_FALSE(FindPath::Find(0, 0, MoveDirection::Forward, nullptr, nullptr));
}

TEST(FindPathTest, SearchFromInsideATestIsRefused) {
  engine::testing::LogCapture log;
  // The outer optional tells whether the inner search was tried, the inner one what it returned.
  // Trying it only once keeps the error count at one.
  std::optional<std::optional<FindPath::Path>> inner;
  auto outer = FindPath::Find(0, 0, MoveDirection::Forward, 0, 3, [&](const XyNode&) {
    if (!inner) inner = FindPath::Find(0, 0, MoveDirection::Forward, 0, 1, nullptr);
    return true;
  });
  ASSERT_TRUE(inner);
  EXPECT_FALSE(*inner);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  ASSERT_TRUE(outer);  // the outer search is unharmed
  EXPECT_EQ(outer->size(), 4u);
  // And the shared finder works again afterwards.
  EXPECT_TRUE(FindPath::Find(0, 0, MoveDirection::Forward, 0, 1, nullptr));
}

// Nine cells to the right of INT_MAX or below INT_MIN cannot be held in an int. The target is two
// left and one up, so the path has four cells.
TEST(FindPathTest, EdgesOfTheCoordinatesDoNotOverflow) {
  auto path =
      FindPath::Find(INT_MAX, INT_MIN, MoveDirection::Right, INT_MAX - 2, INT_MIN + 1, nullptr);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->size(), 4u);
  EXPECT_EQ(path->back(), (XyNode{INT_MAX - 2, INT_MIN + 1}));
}

TEST(XyNodeTest, KeyTextAndEquality) {
  // The key equals x * 65536 + y: 65536 + 2 here, and -65536 + 3 for the node below.
  EXPECT_EQ((XyNode{1, 2}).hashVal(), 65538);
  EXPECT_EQ((XyNode{-1, 3}).hashVal(), -65533);
  EXPECT_EQ((XyNode{-4, 7}).ToString(), "-4 7");
  EXPECT_TRUE((XyNode{1, 2}) == (XyNode{1, 2}));
  EXPECT_TRUE((XyNode{1, 2}) != (XyNode{2, 1}));
}

}  // namespace
}  // namespace varnos
