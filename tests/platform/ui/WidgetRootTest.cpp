/*
 * Checks how a root turns the screen size into a virtual height, scales its tree by it and passes
 * anchor updates down. The height rule is a static function of its arguments and is tested from a
 * table; the other cases build real roots. The list of roots, the resize listeners and the last
 * seen screen are reached through static calls but last only as long as the runtime, which the
 * final case proves by starting two in a row.
 */
#include <gtest/gtest.h>

#include "platform/ui/WidgetRoot.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::UiWorld;

// Fitting the width divides 1080 by the screen's aspect: 1920 x 1080 gives 607.5, which comes out
// as 608, and 1024 x 768 gives 810. With both fits on, a screen wider than 1.5 keeps the height
// and a narrower one the width. Flexible takes the screen height, held within 320 to 1536. A
// screen of 0 x 0 has no aspect and falls back to 720.
TEST(WidgetRootTest, ActiveHeightKeepsTheDesignedAreaInView) {
  struct Case {
    const char* name;
    RootScaling style;
    Vector2 screen;
    bool fitWidth, fitHeight;
    int expected;
  };
  // Designed for 1080 x 720 (aspect 1.5), flexible within 320..1536.
  const Case cases[] = {
      {"fit height", RootScaling::Constrained, {1920, 1080}, false, true, 720},
      {"fit width, wide", RootScaling::Constrained, {1920, 1080}, true, false, 608},
      {"fit width, narrow", RootScaling::Constrained, {1024, 768}, true, false, 810},
      {"fit both, wide: height", RootScaling::Constrained, {1920, 1080}, true, true, 720},
      {"fit both, narrow: width", RootScaling::Constrained, {1024, 768}, true, true, 810},
      {"fit both, same aspect", RootScaling::Constrained, {2160, 1440}, true, true, 720},
      {"neither", RootScaling::Constrained, {800, 600}, false, false, 720},
      {"flexible", RootScaling::Flexible, {800, 600}, false, true, 600},
      {"flexible, too small", RootScaling::Flexible, {400, 200}, false, true, 320},
      {"flexible, too big", RootScaling::Flexible, {4000, 2000}, false, true, 1536},
      {"no screen", RootScaling::Constrained, {0, 0}, true, true, 720},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WidgetRoot::GetActiveHeight(c.style, c.screen, 1080, 720, 320, 1536, c.fitWidth,
                                          c.fitHeight),
              c.expected)
        << c.name;
}

TEST(WidgetRootTest, ScalesItsTreeAndIsFoundFromBelow) {
  UiWorld world;
  GameObject* rootGo = GameObject::Create("UIRoot");
  auto* root = rootGo->AddComponent<WidgetRoot>();
  root->manualHeight = 720;
  root->UpdateScale();
  // The virtual height is made to span two world units, so one virtual pixel is 2 / 720 units.
  EXPECT_FLOAT_EQ(rootGo->transform()->localScale().y, 2.0f / 720);
  GameObject* child = GameObject::Create("Child", rootGo->transform());
  GameObject* deep = GameObject::Create("Deep", child->transform());
  EXPECT_EQ(WidgetRoot::FindRoot(deep->transform()), root);
  EXPECT_EQ(WidgetRoot::FindRoot(GameObject::Create("Elsewhere")->transform()), nullptr);
  EXPECT_NE(std::find(WidgetRoot::list().begin(), WidgetRoot::list().end(), root),
            WidgetRoot::list().end());
  Vector2 screen = WidgetRoot::screenSize();
  // One screen pixel covers this many virtual ones: the active height over the real screen height.
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 720 / screen.y);

  // Re-anchoring reaches every widget below.
  auto* panel = child->AddComponent<WidgetPanel>();
  AtlasSprite* frame = world.Sprite(panel->transform(), "box", 0, 200, 100);
  AtlasSprite* inner = world.Sprite(panel->transform(), "box", 1, 10, 10);
  // With OnStart the anchors are not followed continuously. Resizing the frame therefore leaves
  // the sprite at 200, and only the broadcast from the root brings it to 300.
  inner->updateAnchors = AnchorUpdate::OnStart;
  inner->SetAnchor(frame->transform(), 0, 0, 0, 0);
  frame->SetDimensions(300, 100);
  EXPECT_EQ(inner->width(), 200);
  root->BroadcastUpdateAnchors();
  EXPECT_EQ(inner->width(), 300);
}

// The roots, their listeners and the screen size they last saw belong to the runtime: the next
// one's first root announces the screen afresh, to its own listeners only.
TEST(WidgetRootTest, ANewRuntimeHasItsOwnRootsListenersAndScreen) {
  // Declared outside the block because the listener holds it by reference and it is compared again
  // after the first runtime has ended. A listener carried over to the second runtime would raise
  // it to 2.
  int heardByTheFirst = 0;
  {
    UiWorld first;
    GameObject::Create("UIRoot")->AddComponent<WidgetRoot>();
    WidgetRoot::onScreenResize().Add([&] { ++heardByTheFirst; });
    first.Step();
    ASSERT_EQ(heardByTheFirst, 1);
    ASSERT_EQ(WidgetRoot::list().size(), 1u);
  }
  EXPECT_TRUE(WidgetRoot::list().empty());
  UiWorld second;
  int heardBySecond = 0;
  auto* root = GameObject::Create("UIRoot")->AddComponent<WidgetRoot>();
  // Added after the root but before the first frame. The size is announced during the step, so the
  // listener still hears it, even though the screen is the same as in the runtime before.
  WidgetRoot::onScreenResize().Add([&] { ++heardBySecond; });
  second.Step();
  EXPECT_EQ(heardBySecond, 1);
  EXPECT_EQ(heardByTheFirst, 1);
  EXPECT_EQ(WidgetRoot::list(), std::vector<WidgetRoot*>{root});
}

}  // namespace
}  // namespace engine
