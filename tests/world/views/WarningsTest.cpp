/*
 * Checks the blinking warning marks laid on cells around a point, and the tap marker that ends
 * when the hero arrives. Warnings live in named groups under one holder, which is made by the
 * first show and kept across scene loads. The tests show groups by name, then count the marks or
 * map their positions back to cells.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/GridMap.h"
#include "platform/objects/Transform.h"
#include "render/canvas/Indicator.h"
#include "render/canvas/ParticleCtrl.h"
#include "render/canvas/ParticlePool.h"
#include "render/canvas/SpriteCanvasPool.h"
#include "tests/world/kinds/KindsFixture.h"
#include "ui/window/TweenSpriteAlpha.h"
#include "world/views/EarlyWarning.h"
#include "world/views/TownInputListener.h"

namespace varnos {
namespace {

using testing::KindsFixture;

// The cells of a group's marks, by their positions, and how many marks each holds.
std::multiset<std::pair<int, int>> Cells(KindsFixture& f, const std::string& id) {
  // A multiset keeps repeats, which the cross needs because its start cell is marked more than
  // once. Positions are matched within 1e-4 over the cells 0 to 15, so a mark outside that square
  // is left out.
  std::multiset<std::pair<int, int>> cells;
  EarlyWarning* holder = EarlyWarning::instance();
  if (!holder) return cells;
  for (auto& mark : holder->spriteCanvas[id]) {
    SpriteCanvas* canvas = mark.get();
    if (!canvas) continue;
    const engine::Vector3 p = canvas->transform()->position();
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 16; ++y)
        if ((f.map->CoordinateToPostion(x, y) - p).magnitude() < 1e-4f) cells.emplace(x, y);
  }
  return cells;
}

TEST(EarlyWarningTest, SquaresDiamondsAndCrossesMarkTheirCells) {
  struct Case {
    const char* name;
    int shape;  // 0 square, 1 diamond, 2 cross
    int range;
    int marks;
  };
  const Case cases[] = {
      {"square of 1", 0, 1, 9},
      {"diamond of 1: the centre", 1, 1, 1},
      {"diamond of 2: the centre and its neighbours", 1, 2, 5},
      // The start four times, 2 x 4 others but the blocked one; the cell behind it still.
      {"cross of 2", 2, 2, 4 + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KindsFixture f;
    // Only the cross heeds the blocked cell: the square and the diamond of 2 keep their full 9 and
    // 5 marks although (6, 7) lies inside both.
    f.blocked.insert(Korbane::GridMap::GetPoint(6, 7));
    if (c.shape == 0) EarlyWarning::ShowWarningRange("a", 6, 6, c.range);
    // Overloads pick the shape: two integers give a diamond, a Vector2 gives a cross. A diamond's
    // range includes its centre, so 1 marks one cell and 2 marks five, while a square of 1 already
    // marks nine.
    if (c.shape == 1) EarlyWarning::ShowWarning("a", 6, 6, c.range);
    if (c.shape == 2) EarlyWarning::ShowWarning("a", engine::Vector2(6, 6), c.range);
    EXPECT_EQ(EarlyWarning::Count("a"), c.marks);
    auto cells = Cells(f, "a");
    EXPECT_EQ(cells.count({6, 6}), c.shape == 2 ? 4u : 1u);
    if (c.shape == 2) {
      EXPECT_EQ(cells.count({6, 7}), 0u);
      EXPECT_EQ(cells.count({6, 8}), 1u);
    }
  }
}

TEST(EarlyWarningTest, MarksBlinkAndEachShowOrHideReplacesOnlyItsOwnGroup) {
  KindsFixture f;
  // Hiding an unknown group must do nothing, not even create the holder.
  EarlyWarning::HideWarning("never shown");
  EXPECT_EQ(EarlyWarning::instance(), nullptr);
  EarlyWarning::ShowWarningRange("bomb", 4, 8, 1);
  EarlyWarning::ShowWarning("mob", 9, 9, 2);
  EarlyWarning* holder = EarlyWarning::instance();
  ASSERT_NE(holder, nullptr);
  SpriteCanvas* first = holder->spriteCanvas["bomb"].front().get();
  ASSERT_NE(first, nullptr);
  auto* blink = first->gameObject()->GetComponent<TweenSpriteAlpha>();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->style, engine::TweenStyle::PingPong);
  EXPECT_FLOAT_EQ(blink->from, 0);
  EXPECT_FLOAT_EQ(blink->to, 1);

  holder->RenderOrder(77);
  EXPECT_EQ(holder->sortOrder, 77);
  // Showing a name again replaces its marks instead of adding to them: the square's 9 become 1,
  // not 10, and the 5 of "mob" stay.
  EarlyWarning::ShowWarning("bomb", 4, 8, 1);
  EXPECT_EQ(EarlyWarning::Count("bomb"), 1);
  EXPECT_EQ(EarlyWarning::Count("mob"), 5);
  EarlyWarning::HideWarning("bomb");
  EXPECT_EQ(EarlyWarning::Count("bomb"), 0);
  EXPECT_EQ(EarlyWarning::Count("mob"), 5);
  // The holder outlives scene loads.
  EXPECT_TRUE(holder->gameObject()->surviveSceneLoad());
}

TEST(IndicatorTest, TheTapMarkerEndsWhenTheHeroStepsOnItsCellOnly) {
  KindsFixture f;
  Player* hero = f.AddHero(4, 8);
  ParticleCtrl* marker = ParticlePool::Instance().GetObject(TownInputListener::kIndicatorEffect);
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(marker->gameObject()->GetComponent<Indicator>(), nullptr);
  marker->SetTurnOn(true);
  marker->SetObstacleLayer(5, 9, CanvasWeight::Weight1);
  Actor* other = f.AddModelActor(6, 9, 101);
  // Another actor enters the marked cell first, and then the hero stops one cell short, so neither
  // arrival alone nor the hero alone ends the marker.
  other->SetPostion(5, 9);
  EXPECT_TRUE(marker->turnOn());
  hero->SetPostion(5, 8);
  EXPECT_TRUE(marker->turnOn());
  hero->SetPostion(5, 9);
  EXPECT_FALSE(marker->turnOn());
  EXPECT_EQ(ParticlePool::Instance().waitingCount(TownInputListener::kIndicatorEffect), 1);
}

}  // namespace
}  // namespace varnos
