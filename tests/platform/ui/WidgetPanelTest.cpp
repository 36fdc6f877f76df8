/*
 * Builds small panel trees, steps the world's frames and reads back the draw calls, visibility and
 * build counts of the panels. Widgets feed their panel, which sorts them by depth, joins
 * neighbours of one material into a draw call and drops what is hidden or clipped. Geometry,
 * visibility and render queues are read after a world step, whereas alpha, the panel above and
 * clip geometry are also asked for directly and must be right without a frame in between. Clip
 * regions are given as centre and full size, but reach a draw call as centre and half size.
 */
#include <gtest/gtest.h>

#include "platform/ui/SpringMover.h"
#include "platform/ui/WidgetMath.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::UiWorld;

TEST(WidgetPanelTest, BatchesNeighboursOfOneMaterialInDepthOrder) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  Transform* root = panel->transform();
  // Created first but deepest, so the order of the draw calls has to come from depth and not from
  // creation.
  AtlasSprite* a = world.Sprite(root, "box", 3);
  AtlasSprite* b = world.Sprite(root, "tile", 1);
  TextLabel* label = world.Label(root, "hi", 2);
  world.Step();
  // Depths 1 (sprite), 2 (label), 3 (sprite): the label splits the atlas batch.
  ASSERT_EQ(panel->drawCallCount(), 3);
  EXPECT_TRUE(panel->drawCalls()[0]->HoldsOnly(b));
  EXPECT_TRUE(panel->drawCalls()[1]->HoldsOnly(label));
  EXPECT_TRUE(panel->drawCalls()[2]->HoldsOnly(a));
  // One quad for each of the two letters of "hi".
  EXPECT_EQ(panel->drawCalls()[1]->quadCount(), 2);
  EXPECT_EQ(a->drawCall(), panel->drawCalls()[2].get());

  // At depth 5 the label comes after both sprites. Depths 1 and 3 are then neighbours of one atlas
  // material and join, so three draw calls become two.
  label->SetDepth(5);
  world.Step();
  ASSERT_EQ(panel->drawCallCount(), 2);
  EXPECT_EQ(panel->drawCalls()[0]->widgetCount(), 2);
  EXPECT_EQ(panel->drawCalls()[0]->depthStart(), 1);
  EXPECT_EQ(panel->drawCalls()[0]->depthEnd(), 3);
  EXPECT_FALSE(panel->drawCalls()[0]->HoldsOnly(a));
}

TEST(WidgetPanelTest, SteadyFrameRebuildsNothingAndChangesRebuild) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "box", 0);
  world.Step();
  // The first frame has to build. The count taken after it is the baseline that the idle frames
  // must not raise.
  std::uint64_t builds = panel->buildCount();
  world.Steps(3);
  EXPECT_EQ(panel->buildCount(), builds);

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  // The last change needs a frame of its own: moving the sprite under a new parent also counts as
  // a change, so it steps once and takes a fresh baseline in builds. The check in the loop then
  // sees only the move of the parent.
  const Change changes[] = {
      {"colour", [&] { s->SetColor(Color::red()); }},
      {"size", [&] { s->SetDimensions(60, 30); }},
      {"move",
       [&] {
         s->transform()->SetLocalPosition({5, 0, 0});
       }},
      {"panel alpha", [&] { panel->SetAlpha(0.5f); }},
      {"parent moved",
       [&] {
         GameObject* mid = GameObject::Create("Mid", panel->transform());
         s->transform()->SetParent(mid->transform());
         world.Step();
         builds = panel->buildCount();
         mid->transform()->SetLocalPosition({0, 7, 0});
       }},
  };
  // The changes add up, as none is undone. The size case leaves the sprite 30 high, so its bottom
  // edge is at -15, and the parent then lifts it by 7 to -8, the value checked after the loop.
  for (const Change& c : changes) {
    c.apply();
    world.Step();
    EXPECT_GT(panel->buildCount(), builds) << c.name;
    builds = panel->buildCount();
    // A second frame without a change must not build again, which would show a dirty mark that is
    // never cleared.
    world.Step();
    EXPECT_EQ(panel->buildCount(), builds) << c.name << ": steady after the change";
  }
  // Panel-space vertices follow the move of the parent.
  EXPECT_FLOAT_EQ(panel->drawCalls()[0]->verts()[0].y, -15 + 7);
  // The panel moved and grew with everything under it: nothing in its space changed.
  panel->transform()->SetLocalPosition({30.3f, 40.7f, 0});
  // Fractional offsets and a small scale leave rounding noise when a widget's place is worked out
  // through world space. That noise must not count as a move inside the panel.
  panel->transform()->SetLocalScale({0.01f, 0.01f, 1});
  world.Step();
  EXPECT_EQ(panel->buildCount(), builds);
  EXPECT_FLOAT_EQ(panel->drawCalls()[0]->verts()[0].y, -15 + 7);
}

TEST(WidgetPanelTest, RemovedAndHiddenWidgetsLeaveTheBatch) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* a = world.Sprite(panel->transform(), "box", 0);
  AtlasSprite* b = world.Sprite(panel->transform(), "box", 1);
  world.Step();
  ASSERT_EQ(panel->drawCallCount(), 1);
  EXPECT_EQ(panel->drawCalls()[0]->quadCount(), 2);

  b->gameObject()->SetActive(false);
  world.Step();
  EXPECT_EQ(panel->drawCalls()[0]->quadCount(), 1);
  EXPECT_TRUE(panel->drawCalls()[0]->HoldsOnly(a));

  // Alpha 0 removes the widget from the batch altogether instead of drawing it transparent. With b
  // inactive as well, no draw call is left, not even an empty one.
  a->SetAlpha(0);
  world.Step();
  EXPECT_EQ(panel->drawCallCount(), 0);
  EXPECT_FALSE(a->isVisible());

  b->gameObject()->SetActive(true);
  world.Step();
  EXPECT_TRUE(panel->drawCalls()[0]->HoldsOnly(b));
  // The widget goes at once, between two frames, so the panel must have let go of it before the
  // next step collects its widgets.
  GameObject::DestroyImmediate(b->gameObject());
  world.Step();
  EXPECT_EQ(panel->drawCallCount(), 0);
}

TEST(WidgetPanelTest, AlphaMultipliesThroughPanelsAndParents) {
  UiWorld world;
  auto* outer = world.Panel("Outer", 0);
  auto* inner = world.Panel("Inner", 1, outer->transform());
  AtlasSprite* parent = world.Sprite(inner->transform(), "box", 0);
  AtlasSprite* child = world.Sprite(parent->transform(), "box", 1);
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.5f);
  parent->SetAlpha(0.5f);
  child->SetAlpha(0.5f);
  // Asked for before any frame has run, so the product has to be worked out on demand: 0.5 * 0.5
  // for the two panels, then twice 0.5 again for the parent and child sprites, 0.0625.
  EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.0625f);
  // The byte written to the vertices is 0.0625 * 255 = 15.9, rounded to 16.
  world.Step();
  // Vertex colours carry the final alpha.
  EXPECT_EQ(child->geometry().cols[0].a, 16);
}

// The panel above is kept between frames: moves in the tree and panels added or destroyed on
// the way up are seen at once.
TEST(WidgetPanelTest, ThePanelAboveFollowsTheTreeAndThePanelsOnTheWay) {
  UiWorld world;
  auto* a = world.Panel("A", 0);
  auto* b = world.Panel("B", 0);
  GameObject* mid = GameObject::Create("Mid", a->transform());
  auto* inner = world.Panel("Inner", 1, mid->transform());
  world.Step();
  EXPECT_EQ(inner->parentPanel(), a);
  // No frame is stepped from here to the end of the test. Each change to the tree must therefore
  // be noticed by the very next question, not by a refresh during the frame.
  auto* between = mid->AddComponent<WidgetPanel>();
  EXPECT_EQ(inner->parentPanel(), between);
  Object::DestroyImmediate(between);
  EXPECT_EQ(inner->parentPanel(), a);
  mid->transform()->SetParent(b->transform());
  EXPECT_EQ(inner->parentPanel(), b);
  // Detached from the tree, the panel has nothing above it and the answer must become null, not
  // the last panel found.
  inner->transform()->SetParent(nullptr);
  EXPECT_EQ(inner->parentPanel(), nullptr);
}

// A panel made by a builder stays asleep until the build ends and, destroyed before that, gets
// no callbacks: the panel below must still see it come and go and never hand out a freed one.
TEST(WidgetPanelTest, ThePanelAboveSeesPanelsThatNeverWoke) {
  UiWorld world;
  auto* a = world.Panel("A", 0);
  ObjectBuilder builder;
  GameObject* mid = builder.NewObject("Mid", a->transform());
  auto* asleep = builder.AddComponent<WidgetPanel>(mid);
  auto* inner = world.Panel("Inner", 1, mid->transform());
  EXPECT_EQ(inner->parentPanel(), asleep);
  Object::DestroyImmediate(asleep);
  EXPECT_EQ(inner->parentPanel(), a);
  auto* built = builder.AddComponent<WidgetPanel>(mid);
  EXPECT_EQ(inner->parentPanel(), built);
  // Finish ends the build and lets the new panel wake. Waking must not change the answer that was
  // already given while it slept.
  builder.Finish();
  world.Step();
  EXPECT_EQ(inner->parentPanel(), built);
}

TEST(WidgetPanelTest, SoftClipHidesWidgetsOutsideTheRegion) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  panel->SetClipping(PanelClipping::SoftClip);
  // Centred on the origin with a size of 100, so the region spans -50 to 50 on both axes.
  panel->SetBaseClipRegion({0, 0, 100, 100});
  struct Case {
    Vector3 position;
    bool visible;
  };
  // A box 40 wide reaches 20 to either side. At x = 65 its left edge is at 45, inside the region;
  // at 71 it is at 51, just past the edge at 50.
  const Case cases[] = {
      {{0, 0, 0}, true},     // inside
      {{65, 0, 0}, true},    // overlapping the right edge (box is 40 wide)
      {{71, 0, 0}, false},   // just outside on the right
      {{0, -61, 0}, false},  // below
      {{-69, 59, 0}, true},  // top-left corner overlap
  };
  std::vector<AtlasSprite*> sprites;
  for (const Case& c : cases) {
    AtlasSprite* s = world.Sprite(panel->transform(), "box", 0);
    s->transform()->SetLocalPosition(c.position);
    sprites.push_back(s);
  }
  world.Step();
  int drawn = 0;
  // The flag kept on the widget and the panel's own test must agree for each sprite, and only the
  // visible ones may add a quad to the draw call.
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i]->isVisible(), cases[i].visible) << i;
    EXPECT_EQ(panel->IsVisible(sprites[i]), cases[i].visible) << i;
    drawn += cases[i].visible;
  }
  EXPECT_EQ(panel->drawCalls()[0]->quadCount(), drawn);
  EXPECT_EQ(panel->drawCalls()[0]->clipCount(), 1);
  EXPECT_EQ(panel->drawCalls()[0]->clipRange(0), Vector4(0, 0, 50, 50));

  // Moving the clip offset right brings the right-hand sprite in and the region with it.
  panel->SetClipOffset({30, 0});
  // The region now spans -20 to 80, so the sprite whose left edge is at 51 comes into view without
  // having moved.
  world.Step();
  EXPECT_TRUE(sprites[2]->isVisible());
  EXPECT_EQ(panel->finalClipRegion(), Vector4(30, 0, 100, 100));
  EXPECT_EQ(panel->drawCalls()[0]->clipRange(0), Vector4(30, 0, 50, 50));
}

// A clipping panel of 100 x 100 around its middle with a clipping panel of `region` in it.
WidgetPanel* NestedPanel(UiWorld& world, const Vector4& region) {
  auto* outer = world.Panel("Outer", 0);
  outer->SetClipping(PanelClipping::SoftClip);
  outer->SetBaseClipRegion({0, 0, 100, 100});
  auto* inner = world.Panel("Inner", 1, outer->transform());
  inner->SetClipping(PanelClipping::SoftClip);
  // The inner region is given in the inner panel's own space and not cut to the outer one, so
  // tests may let it reach beyond the outer square.
  inner->SetBaseClipRegion(region);
  return inner;
}

TEST(WidgetPanelTest, NestedClippingPanelsClipByEveryRegion) {
  UiWorld world;
  // The inner region spans 0 to 200 in x and the outer one -50 to 50. Only 0 to 50 lies in both,
  // so the point at 40 is visible and the one at 60 is not.
  WidgetPanel* inner = NestedPanel(world, {100, 0, 200, 100});
  AtlasSprite* s = world.Sprite(inner->transform(), "box", 0);
  s->transform()->SetLocalPosition({120, 0, 0});  // inside the inner region only
  world.Step();
  EXPECT_EQ(inner->clipCount(), 2);
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(inner->IsVisible(Vector3(40, 0, 0)));
  EXPECT_FALSE(inner->IsVisible(Vector3(60, 0, 0)));
  // The inner panel moves with the sprite into the outer region, and out again.
  const std::uint64_t builds = inner->buildCount();
  // The sprite ends up at 120 - 100 = 20, inside both regions. Nothing changed within the inner
  // panel's own space, yet it has to rebuild because the set of visible widgets did.
  inner->transform()->SetLocalPosition({-100, 0, 0});
  world.Step();
  EXPECT_TRUE(s->isVisible());
  EXPECT_GT(inner->buildCount(), builds);
  inner->transform()->SetLocalPosition({0, 0, 0});
  world.Step();
  EXPECT_FALSE(s->isVisible());
}

// A drawing back end gets every region in the space of the panel's own vertices.
TEST(WidgetPanelTest, NestedClipRegionsReachTheDrawCallsInTheInnerPanelsSpace) {
  UiWorld world;
  WidgetPanel* inner = NestedPanel(world, {0, 0, 100, 100});
  inner->transform()->SetLocalPosition({10, 20, 0});
  inner->transform()->SetLocalScale({2, 2, 1});
  world.Sprite(inner->transform(), "box", 0);
  world.Step();
  // Range 0 is the panel's own region and range 1 that of the panel around it.
  ASSERT_EQ(inner->drawCalls().size(), 1u);
  // This reference is read again after the second step, so the test also relies on the panel
  // keeping the same draw call object when only its transform moves.
  const WidgetDrawCall& dc = *inner->drawCalls()[0];
  ASSERT_EQ(dc.clipCount(), 2);
  EXPECT_EQ(dc.clipRange(0), Vector4(0, 0, 50, 50));
  // The outer square, -50..50, seen from the inner panel: moved by (-10, -20) and halved.
  EXPECT_EQ(dc.clipRange(1), Vector4(-5, -10, 25, 25));
  // It follows the inner panel as it moves (a list scrolling inside a window).
  inner->transform()->SetLocalPosition({30, 20, 0});
  world.Step();
  EXPECT_EQ(dc.clipRange(1), Vector4(-15, -10, 25, 25));
}

TEST(WidgetPanelTest, WorldCornersFollowTheClipRegionAndTheTransform) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  panel->SetClipping(PanelClipping::SoftClip);
  panel->SetBaseClipRegion({10, 0, 100, 50});
  panel->transform()->SetLocalPosition({5, 5, 0});
  panel->transform()->SetLocalScale({2, 2, 1});
  auto c = panel->worldCorners();
  // The region is centred at x = 10 and 100 wide, so it runs from -40 to 60. Scaled by 2 and moved
  // by 5, that is -75 to 125 in the world. Corner 0 is the bottom left and corner 2 the top right.
  EXPECT_EQ(c[0], Vector3(5 + 2 * -40, 5 + 2 * -25, 0));
  EXPECT_EQ(c[2], Vector3(5 + 2 * 60, 5 + 2 * 25, 0));
  // The view size stays in the panel's own units, so the scale of 2 does not show in it.
  EXPECT_EQ(panel->GetViewSize(), Vector2(100, 50));
}

TEST(WidgetPanelTest, ConstrainOffsetKeepsContentInsideOrCoveringTheRegion) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  panel->SetClipping(PanelClipping::SoftClip);
  panel->SetBaseClipRegion({0, 0, 100, 100});
  // Softness narrows the region used for constraining. Zero keeps the full -50 to 50 for the table
  // below.
  panel->SetClipSoftness({0, 0});
  struct Case {
    Vector2 min, max;
    Vector3 offset;
  };
  // Content that fits must lie inside the region, and content that is larger must cover it. In the
  // fifth case the height is 220 and the top edge is at 20, which leaves a gap below 50, so the
  // content moves up by 30.
  const Case cases[] = {
      {{-20, -20}, {20, 20}, {0, 0, 0}},     // small, inside
      {{30, -10}, {70, 10}, {-20, 0, 0}},    // small, out on the right
      {{-80, -10}, {-40, 10}, {30, 0, 0}},   // small, out on the left
      {{-50, -200}, {50, 50}, {0, 0, 0}},    // tall, covering
      {{-50, -200}, {50, 20}, {0, 30, 0}},   // tall, top edge inside: pulled up
      {{-50, -20}, {50, 300}, {0, -30, 0}},  // tall, bottom edge inside: pulled down
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel->CalculateConstrainOffset(c.min, c.max), c.offset)
        << c.min.x << "," << c.min.y << " " << c.max.x << "," << c.max.y;
  }
  // A softness of 5 leaves -45 to 45, so the right edge at 70 has to come back by 25 instead of
  // 20.
  panel->SetClipSoftness({5, 5});
  EXPECT_EQ(panel->CalculateConstrainOffset({30, -10}, {70, 10}), Vector3(-25, 0, 0));

  // Immediately, and with the spring mover until it arrives.
  GameObject* content = GameObject::Create("Content", panel->transform());
  content->transform()->SetLocalPosition({0, 0, 0});
  Bounds b;
  b.SetMinMax({30, -10, 0}, {70, 10, 0});
  EXPECT_TRUE(panel->ConstrainTargetToBounds(content->transform(), b, true));
  EXPECT_EQ(content->transform()->localPosition(), Vector3(-25, 0, 0));
  content->transform()->SetLocalPosition({0, 0, 0});
  // Without the immediate flag the call only sets a SpringMover going on the content. It still
  // returns true, because a correction was needed, although the content has not arrived yet.
  EXPECT_TRUE(panel->ConstrainTargetToBounds(content->transform(), b, false));
  auto* spring = content->GetComponent<SpringMover>();
  ASSERT_NE(spring, nullptr);
  int arrived = 0;
  spring->onFinished = [&] { ++arrived; };
  // By the end of these frames the spring must have landed on the exact target, not merely close
  // to it, then reported once and switched itself off.
  world.Steps(120);
  EXPECT_EQ(content->transform()->localPosition(), Vector3(-25, 0, 0));
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(spring->enabled());
}

TEST(WidgetPanelTest, RenderQueuesFollowPanelDepth) {
  UiWorld world;
  auto* top = world.Panel("Top", 10);
  auto* bottom = world.Panel("Bottom", 1);
  world.Sprite(top->transform(), "box", 0);
  world.Sprite(bottom->transform(), "box", 0);
  world.Label(bottom->transform(), "x", 1);
  world.Step();
  ASSERT_EQ(bottom->drawCallCount(), 2);
  // Queues are handed out in one run, panel by panel in depth order. The lower panel uses 3000 for
  // the sprite and 3001 for the label, which needs another material, so the upper one starts at
  // 3002 although it was created first.
  EXPECT_EQ(bottom->drawCalls()[0]->renderQueue(), 3000);
  EXPECT_EQ(bottom->drawCalls()[1]->renderQueue(), 3001);
  EXPECT_EQ(top->drawCalls()[0]->renderQueue(), 3002);
  // Depth 0 is below the other panel's 1, so the order flips and this panel takes the first queue.
  top->SetDepth(0);
  world.Step();
  EXPECT_EQ(top->drawCalls()[0]->renderQueue(), 3000);
}

TEST(WidgetPanelTest, RenderCallbackGetsAnOwnDrawCall) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* a = world.Sprite(panel->transform(), "box", 0);
  AtlasSprite* b = world.Sprite(panel->transform(), "box", 1);
  AtlasSprite* c = world.Sprite(panel->transform(), "box", 2);
  int rendered = 0;
  Material* seen = nullptr;
  // All three sprites share one material and would form a single batch. The callback cuts b out,
  // which also parts a from c, as c must still be drawn after b.
  b->onRender = [&](Material* m) {
    ++rendered;
    seen = m;
  };
  world.Step();
  ASSERT_EQ(panel->drawCallCount(), 3);
  EXPECT_TRUE(b->drawCall()->HoldsOnly(b));
  EXPECT_TRUE(a->drawCall()->HoldsOnly(a));
  EXPECT_TRUE(c->drawCall()->HoldsOnly(c));
  // Once a frame, with the material the draw call is drawn with.
  EXPECT_EQ(rendered, 1);
  EXPECT_EQ(seen, b->drawCall()->dynamicMaterial());
  EXPECT_EQ(seen->renderQueue(), b->drawCall()->renderQueue());
  world.Step();
  EXPECT_EQ(rendered, 2);
}

TEST(WidgetPanelTest, WidgetWithoutPanelGetsOneOnItsRoot) {
  UiWorld world;
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  auto* s = child->AddComponent<AtlasSprite>();
  // The panel appears as soon as the sprite is added, with no frame stepped, and it sits on the
  // topmost object rather than on the sprite's own or its direct parent.
  ASSERT_NE(s->panel(), nullptr);
  EXPECT_EQ(s->panel()->gameObject(), root);
  EXPECT_EQ(Widget::HierarchyPath(child), "Root/Child");
}

TEST(WidgetPanelTest, AnchorsFollowTheTargetAndMoveShiftsThem) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* frame = world.Sprite(panel->transform(), "box", 0, 200, 100);
  AtlasSprite* inner = world.Sprite(panel->transform(), "box", 1, 10, 10);
  // The offsets are left, bottom, right and top, each from the matching edge of the target, and
  // apply at once. Against the 200 x 100 frame they give a width of 200 - 10 - 10 = 180 and a
  // height of 100 - 20 - 20 = 60, still centred.
  inner->SetAnchor(frame->transform(), 10, 20, -10, -20);
  EXPECT_TRUE(inner->isAnchored());
  EXPECT_EQ(inner->width(), 180);
  EXPECT_EQ(inner->height(), 60);
  EXPECT_EQ(inner->transform()->localPosition(), Vector3(0, 0, 0));
  frame->SetDimensions(300, 100);
  world.Step();
  EXPECT_EQ(inner->width(), 280);
  // Move shifts the anchor offsets along with the widget. If only the transform changed, the next
  // frame would put the widget back at 0. Both sides shift alike, so the width stays 280.
  inner->Move({5, 0, 0});
  world.Step();
  EXPECT_EQ(inner->transform()->localPosition(), Vector3(5, 0, 0));
  EXPECT_EQ(inner->width(), 280);

  // The bounds are in the panel's space and take in the frame at its new size, 300 x 100, hence
  // 150 and 50 either side of the centre.
  Bounds rel = WidgetMath::CalculateRelativeWidgetBounds(panel->transform(), frame->transform());
  EXPECT_EQ(rel.min(), Vector3(-150, -50, 0));
  EXPECT_EQ(rel.max(), Vector3(150, 50, 0));
}

}  // namespace
}  // namespace engine
