/*
 * Drives the pointer input with scripted taps, drags, hovers and scrolls and checks which object
 * hears what. The fixture resets the static PointerInput state and installs RectPicker, which
 * gathers the widgets under a screen point and leaves the choice to PickByDepth. The chosen
 * object's handlers are then called, and a Recorder on it logs them in order. Selection persists
 * between gestures, so later expectations in a test depend on its earlier presses. The last test
 * runs two worlds in turn to check that no such state carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/PointerHandler.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetTools.h"
#include "tests/support/ui/InputScript.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::Drag;
using testing::Tap;
using testing::UiWorld;

// Logs callbacks as short strings, so a whole gesture can be compared with a literal list, order
// included. Drags are summed instead, which keeps the list the same however many moves a gesture
// has.
class Recorder : public Component, public PointerHandler {
  ENGINE_COMPONENT(Recorder, Component)
 public:
  std::vector<std::string> events;
  Vector2 dragged;
  ClickNotification onPressMode = ClickNotification::Always;
  void OnPress(bool p) override {
    events.push_back(p ? "press" : "release");
    // The click rule belongs to the touch, not to the widget, so it is set from inside the press,
    // while currentTouch() is the touch that is pressing.
    if (p) PointerInput::currentTouch()->clickNotification = onPressMode;
  }
  void OnClick() override { events.push_back("click"); }
  void OnDrag(const Vector2& d) override { dragged += d; }
  void OnScroll(float d) override { events.push_back("scroll " + std::to_string(int(d))); }
  void OnHover(bool o) override { events.push_back(o ? "over" : "out"); }
  void OnSelect(bool s) override { events.push_back(s ? "select" : "deselect"); }
};

// Screen points are world x and y; the rectangle of every active widget that takes input (has
// a pointer handler, as a collider would mark it) is hit.
bool RectPicker(const Vector2& screen, PointerHit& hit, Ray& ray) {
  // The ray starts at z -10 and looks along +z, so the distance stored in a hit below is 10 plus
  // the widget's z.
  ray = Ray(Vector3(screen.x, screen.y, -10), Vector3(0, 0, 1));
  std::vector<PointerHit> hits;
  for (WidgetPanel* p : WidgetPanel::list()) {
    for (Widget* w : p->widgets()) {
      if (!w->isActiveAndEnabled()) continue;
      bool takesInput = false;
      for (Component* c : w->gameObject()->components())
        if (dynamic_cast<PointerHandler*>(c)) takesInput = true;
      if (!takesInput) continue;
      auto c = w->worldCorners();
      if (screen.x >= c[0].x && screen.x <= c[2].x && screen.y >= c[0].y && screen.y <= c[2].y)
        hits.push_back({w->gameObject(), Vector3(screen.x, screen.y, c[0].z), 10 + c[0].z});
    }
  }
  // The loop does not look at clipping, so a clipped widget can be among the hits; PickByDepth has
  // to leave it out as well as rank panels and depths. It gives null when there is no candidate.
  const PointerHit* best = PointerInput::PickByDepth(hits);
  if (!best) return false;
  hit = *best;
  return true;
}

// Resets the input state on both sides of a test, since it is static and outlives the fixture. The
// world member is built before the constructor body and destroyed after the destructor body, so
// both resets run while a world exists.
class PointerInputTest : public ::testing::Test {
 protected:
  PointerInputTest() {
    PointerInput::Reset();
    PointerInput::SetPicker(&RectPicker);
  }
  ~PointerInputTest() override {
    PointerInput::SetPicker(nullptr);
    PointerInput::Reset();
  }
  // The Recorder makes the sprite a target for RectPicker. The position is the sprite's centre: 50
  // by 50 at 100, 100 covers 75 to 125 on both axes.
  Recorder* Target(Transform* panel, int depth, Vector3 at, int w, int h) {
    AtlasSprite* s = world.Sprite(panel, "box", depth, w, h);
    s->transform()->SetLocalPosition(at);
    return s->gameObject()->AddComponent<Recorder>();
  }
  UiWorld world;
};

// The widget called back covers -200 to 200 and lies under the other four targets, so a point that
// one of them does not take falls through to it. 300, 300 is outside it too.
TEST_F(PointerInputTest, TapsGoToTheTopWidgetOfTheTopPanelOutsideClippedParts) {
  WidgetPanel* low = world.Panel("Low", 0);
  WidgetPanel* high = world.Panel("High", 5);
  WidgetPanel* clipped = world.Panel("Clipped", 10);
  clipped->SetClipping(PanelClipping::SoftClip);
  clipped->SetBaseClipRegion({0, 0, 100, 100});
  Recorder* back = Target(low->transform(), 9, {0, 0, 0}, 400, 400);
  Recorder* lowFront = Target(low->transform(), 10, {100, 100, 0}, 50, 50);
  Recorder* onHigh = Target(high->transform(), 0, {-100, -100, 0}, 50, 50);
  Recorder* inClip = Target(clipped->transform(), 0, {0, 0, 0}, 40, 40);
  Recorder* clippedAway = Target(clipped->transform(), 0, {150, -100, 0}, 40, 40);
  world.Step();
  struct Case {
    Vector2 at;
    Recorder* expected;
  };
  const Case cases[] = {
      {{180, 180}, back},      // only the big one
      {{100, 100}, lowFront},  // higher widget depth in the same panel
      {{-100, -100}, onHigh},  // higher panel above a deeper widget
      {{0, 0}, inClip},        // inside the clip region
      {{150, -100}, back},     // outside it: the clipped widget is not there
      {{300, 300}, nullptr},   // nothing
  };
  for (const Case& c : cases) {
    for (Recorder* r : {back, lowFront, onHigh, inClip, clippedAway}) r->events.clear();
    Tap(c.at);
    for (Recorder* r : {back, lowFront, onHigh, inClip, clippedAway}) {
      bool clicked = std::find(r->events.begin(), r->events.end(), "click") != r->events.end();
      EXPECT_EQ(clicked, r == c.expected) << c.at.x << "," << c.at.y << " " << r->name();
    }
  }
  // The clip offset moves what is hit with it.
  clipped->SetClipOffset({120, -100});
  clippedAway->events.clear();
  Tap({150, -100});
  EXPECT_EQ(clippedAway->events, (std::vector<std::string>{"press", "select", "release", "click"}));
}

// The steps build on each other: a is selected by the first drag and stays so until b is pressed,
// which is why select is in its first log and not in the later ones.
TEST_F(PointerInputTest, PressDragReleaseAndClickRules) {
  WidgetPanel* panel = world.Panel("Panel", 0);
  Recorder* a = Target(panel->transform(), 0, {0, 0, 0}, 100, 100);
  Recorder* b = Target(panel->transform(), 0, {200, 0, 0}, 100, 100);
  world.Step();

  // A drag delivers every move after the threshold to the pressed object; released over it
  // with clicks always on, it still clicks.
  Drag({0, 0}, {40, 0}, 4);
  EXPECT_EQ(a->dragged, Vector2(40, 0));
  EXPECT_EQ(a->events, (std::vector<std::string>{"press", "select", "release", "click"}));

  // Asking for clicks based on the distance: a long drag does not click, a short one does.
  a->onPressMode = ClickNotification::BasedOnDelta;
  a->events.clear();
  // 80 units of travel with the release still over a, so the distance alone withholds the click.
  // The 30 further down is short enough: the limit lies between the two.
  Drag({-40, 0}, {40, 0}, 4);
  EXPECT_EQ(a->events, (std::vector<std::string>{"press", "release"}));
  a->events.clear();
  Drag({0, 0}, {30, 0}, 3);
  EXPECT_EQ(a->events, (std::vector<std::string>{"press", "release", "click"}));

  // Released over another object: no click, and the drag stays with the pressed one.
  a->events.clear();
  b->events.clear();
  a->dragged = {};
  Drag({0, 0}, {200, 0}, 2);
  EXPECT_EQ(a->events, (std::vector<std::string>{"press", "release"}));
  EXPECT_EQ(a->dragged, Vector2(200, 0));
  EXPECT_TRUE(b->events.empty());

  // Pressing the other one moves the selection.
  Tap({200, 0});
  EXPECT_EQ(b->events, (std::vector<std::string>{"press", "select", "release", "click"}));
  EXPECT_EQ(a->events.back(), "deselect");
  EXPECT_EQ(PointerInput::selectedObject(), b->gameObject());

  // Drag deltas are in UI units.
  PointerInput::SetUnitsPerPixel(0.5f);
  b->dragged = {};
  // 20 pixels at 0.5 units each give 10. Picking still works in raw pixels, since RectPicker takes
  // the screen point as it is.
  Drag({200, 0}, {200, 20}, 2);
  EXPECT_EQ(b->dragged, Vector2(0, 10));
  PointerInput::SetUnitsPerPixel(1);
}

TEST_F(PointerInputTest, HoverScrollGlobalClickAndTouchState) {
  WidgetPanel* panel = world.Panel("Panel", 0);
  Recorder* a = Target(panel->transform(), 0, {0, 0, 0}, 100, 100);
  world.Step();
  PointerInput::Move(-1, {0, 0});
  PointerInput::Move(-1, {10, 0});
  PointerInput::Move(-1, {500, 0});
  EXPECT_EQ(a->events, (std::vector<std::string>{"over", "out"}));
  EXPECT_EQ(PointerInput::currentScheme(), ControlScheme::Touch);
  PointerInput::Scroll({0, 0}, 3);
  EXPECT_EQ(a->events.back(), "scroll 3");

  GameObject* clicked = nullptr;
  auto token = PointerInput::onClick().Add([&](GameObject* go) { clicked = go; });
  Tap({5, 5}, 2);
  EXPECT_EQ(clicked, a->gameObject());
  PointerInput::onClick().Remove(token);

  PointerInput::Press(3, {0, 0});
  PointerInput::Move(3, {7, 0});
  PointerTouch* t = PointerInput::GetTouch(3);
  EXPECT_EQ(t->totalDelta, Vector2(7, 0));
  EXPECT_TRUE(PointerInput::isDragging());
  // The world position is the picker's hit point and the ray is the one RectPicker filled in, so
  // both follow the last move.
  EXPECT_EQ(PointerInput::lastWorldPosition(), Vector3(7, 0, 0));
  EXPECT_EQ(PointerInput::currentRay().origin, Vector3(7, 0, -10));
  PointerInput::Release(3, {7, 0});
  EXPECT_FALSE(PointerInput::isDragging());
}

// Button and listener sit on one object, and a single tap must reach both: neither uses the click
// up.
TEST_F(PointerInputTest, ButtonsAndListenersHearTheirClicks) {
  WidgetPanel* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "box", 0, 100, 100);
  auto* button = s->gameObject()->AddComponent<PushButton>();
  int clicks = 0;
  button->clicked.Add([&] { ++clicks; });
  PointerListener* l = PointerListener::Get(s->gameObject());
  int heard = 0;
  l->onClick = [&](GameObject*) { ++heard; };
  world.Step();
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, 1);
  // Hidden, it takes nothing; destroyed while pressed, the release is safe.
  s->gameObject()->SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  s->gameObject()->SetActive(true);
  PointerInput::Press(0, {0, 0});
  // From here on s, button and l point at destroyed objects; only the local counter is read
  // afterwards.
  Object::DestroyImmediate(s->gameObject());
  PointerInput::Release(0, {0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, SliderFollowsThePressAndTheDrag) {
  WidgetPanel* panel = world.Panel("Panel", 0);
  AtlasSprite* back = WidgetTools::AddWidget<AtlasSprite>(panel->gameObject(), "Back");
  back->SetAtlas(world.atlas);
  back->SetSpriteName("box");
  back->SetDimensions(200, 20);  // x -100..100
  AtlasSprite* front = WidgetTools::AddWidget<AtlasSprite>(back->gameObject(), "Front");
  EXPECT_EQ(front->depth(), back->depth() + 1);
  EXPECT_EQ(WidgetTools::CalculateNextDepth(panel->gameObject()), front->depth() + 1);
  auto* slider = back->gameObject()->AddComponent<Slider>();
  slider->backgroundWidget = Ref<Widget>(back);
  slider->foregroundWidget = Ref<Widget>(front);
  world.Step();
  // The value is the place of the press along the background: -50 is 50 from the left edge at
  // -100, and 50 / 200 is 0.25. The drag ends 150 from that edge, so at 0.75.
  Tap({-50, 0});
  EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
  Drag({-50, 0}, {50, 0}, 4);
  EXPECT_NEAR(slider->value(), 0.75f, 1e-5);
  EXPECT_EQ(front->drawRegion(), Vector4(0, 0, 0.75f, 1));
}

// Input belongs to its runtime: one that ends with a finger dragging, the mouse hovering, a
// picker, a scale and a click listener set leaves none of it to the next one.
TEST(PointerInputRuntimeTest, ANewRuntimeStartsWithNoneOfTheLastOnesInput) {
  // A plain TEST, because the fixture's own resets would hide state that leaks. The counter lives
  // outside the block, since the listener refers to it and is not removed by hand.
  int clicksSeenByTheFirst = 0;
  {
    UiWorld first;
    PointerInput::SetPicker(&RectPicker);
    PointerInput::SetUnitsPerPixel(0.5f);
    PointerInput::onClick().Add([&](GameObject*) { ++clicksSeenByTheFirst; });
    WidgetPanel* panel = first.Panel("Panel", 0);
    first.Sprite(panel->transform(), "box", 0, 100, 100)->gameObject()->AddComponent<Recorder>();
    PointerInput::Move(-1, {0, 0});
    PointerInput::Press(0, {0, 0});
    PointerInput::Move(0, {30, 0});
    ASSERT_TRUE(PointerInput::isDragging());
    ASSERT_EQ(PointerInput::currentScheme(), ControlScheme::Touch);
    PointerInput::SetCurrentScheme(ControlScheme::Controller);
  }
  UiWorld second;
  WidgetPanel* panel = second.Panel("Panel", 0);
  Recorder* target =
      second.Sprite(panel->transform(), "box", 0, 100, 100)->gameObject()->AddComponent<Recorder>();
  EXPECT_FALSE(PointerInput::isDragging());
  EXPECT_FALSE(PointerInput::GetTouch(0)->isDown);
  EXPECT_EQ(PointerInput::unitsPerPixel(), 1.0f);
  EXPECT_EQ(PointerInput::currentScheme(), ControlScheme::Touch);
  // No picker until this runtime's UI camera sets one.
  EXPECT_EQ(PointerInput::Raycast({0, 0}), nullptr);
  PointerInput::SetPicker(&RectPicker);
  Tap({0, 0});
  EXPECT_EQ(target->events, (std::vector<std::string>{"press", "select", "release", "click"}));
  EXPECT_EQ(clicksSeenByTheFirst, 0);
}

}  // namespace
}  // namespace engine
