/*
 * Sends scripted taps and drags through the event camera and checks who receives them, in what
 * units, and what the render back end gets to draw. The fixture builds a UI root with an
 * orthographic camera that sees only layer 5; Panel and Target fill it with widgets and colliders,
 * and a Hits component on each target records what arrives. Every test steps the world once its
 * scene is built, before it sends input or looks at draws. Pointer state is static, so the fixture
 * resets it on both sides of a test.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/WidgetRoot.h"
#include "platform/ui/WidgetTools.h"
#include "tests/support/ui/InputScript.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::Drag;
using testing::Tap;
using testing::UiWorld;

// Adds up the drag deltas instead of keeping the last one, so that a drag's total can be checked
// however many moves it is split into.
class Hits : public Component, public PointerHandler {
  ENGINE_COMPONENT(Hits, Component)
 public:
  int clicks = 0;
  Vector2 dragged;
  void OnClick() override { ++clicks; }
  void OnDrag(const Vector2& d) override { dragged += d; }
};

// A UI root as the windows have it: scaled to 720 UI units of height, its camera looking at it.
class EventCameraTest : public ::testing::Test {
 protected:
  EventCameraTest() {
    PointerInput::Reset();
    rootGo = GameObject::Create("UIRoot");
    rootGo->SetLayer(5);
    root = rootGo->AddComponent<WidgetRoot>();
    root->manualWidth = 1280;
    root->manualHeight = 720;
    GameObject* camGo = GameObject::Create("Camera", rootGo->transform());
    camGo->transform()->SetLocalPosition({0, 0, -500});
    camera = camGo->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The view reaches 1 world unit up and down from its centre, 2 in all. The root fits 720 UI
    // units into that, so one UI unit is 2/720 world units.
    camera->SetOrthographicSize(1);
    // Bit 5 matches the layer given to the root. Panels, widgets and bare colliders each get that
    // layer set by hand, or this camera would pass them over.
    camera->SetCullingMask(1u << 5);
    events = camGo->AddComponent<EventCamera>();
  }
  ~EventCameraTest() override { PointerInput::Reset(); }

  WidgetPanel* Panel(int depth) {
    WidgetPanel* p = world.Panel("Panel" + std::to_string(depth), depth, rootGo->transform());
    p->gameObject()->SetLayer(5);
    return p;
  }
  // A widget at UI point `at` that takes input.
  Hits* Target(WidgetPanel* panel, int depth, Vector3 at, int w = 100, int h = 100) {
    AtlasSprite* s = world.Sprite(panel->transform(), "box", depth, w, h);
    s->gameObject()->SetLayer(5);
    s->transform()->SetLocalPosition(at);
    // The collider takes the widget's size, so w and h are also the area that answers to taps.
    s->autoResizeBoxCollider = true;
    WidgetTools::AddWidgetCollider(s->gameObject());
    return s->gameObject()->AddComponent<Hits>();
  }
  // The screen point of a UI point (1280 x 720 screen, 720 UI units high).
  static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

  // As a member it is built before the constructor body creates objects in it, and it goes away
  // only after the destructor body has reset the pointer.
  UiWorld world;
  GameObject* rootGo;
  WidgetRoot* root;
  Camera* camera;
  EventCamera* events;
};

TEST_F(EventCameraTest, RaysFindTheTopWidgetAcrossPanelsAndClipping) {
  WidgetPanel* low = Panel(0);
  WidgetPanel* high = Panel(3);
  WidgetPanel* clipped = Panel(6);
  clipped->SetClipping(PanelClipping::SoftClip);
  // The region is centre and size: x 150 to 250 and y -50 to 50. The widget at y 150 covers 100 to
  // 200, all of it outside, so a tap there has to fall through to the one at the back.
  clipped->SetBaseClipRegion({200, 0, 100, 100});
  // Panel depth counts before widget depth: 50 in the lowest panel still loses to 0 in a higher
  // one.
  Hits* back = Target(low, 50, {0, 0, 0}, 600, 400);
  Hits* front = Target(high, 0, {-100, 0, 0});
  Hits* inside = Target(clipped, 0, {200, 0, 0});
  Hits* outside = Target(clipped, 0, {200, 150, 0});
  world.Step();
  EXPECT_EQ(EventCamera::mainEventCamera(), events);
  EXPECT_EQ(EventCamera::mainCamera(), camera);
  struct Case {
    Vector2 at;
    Hits* expected;
  };
  const Case cases[] = {
      {Screen(0, 0), back},     {Screen(-100, 0), front},     {Screen(200, 0), inside},
      {Screen(200, 150), back}, {Screen(-400, 300), nullptr},
  };
  for (const Case& c : cases) {
    // Counts start at zero for each tap, and all four targets are checked, so a tap that reached
    // two of them would fail.
    for (Hits* h : {back, front, inside, outside}) h->clicks = 0;
    Tap(c.at);
    for (Hits* h : {back, front, inside, outside})
      EXPECT_EQ(h->clicks, h == c.expected ? 1 : 0) << c.at.x << "," << c.at.y << " " << h->name();
  }
  // The last hit point is in world space on the widget's plane.
  Tap(Screen(-100, 0));
  EXPECT_NEAR(PointerInput::lastWorldPosition().x, -100 * 2.0f / 720, 1e-4);
  EXPECT_EQ(PointerInput::lastHit().object, front->gameObject());
}

TEST_F(EventCameraTest, DragDeltasAreUiUnitsAndFollowTheScreen) {
  WidgetPanel* panel = Panel(0);
  Hits* h = Target(panel, 0, {0, 0, 0}, 300, 300);
  world.Step();
  Drag(Screen(0, 0), Screen(40, 0), 4);
  EXPECT_NEAR(h->dragged.x, 40, 1e-3);
  // A screen twice as tall keeps 720 UI units: a pixel is half a unit.
  int resized = 0;
  auto token = WidgetRoot::onScreenResize().Add([&] { ++resized; });
  // The step after this notices the new size. The second step shows that the notice comes once per
  // change and not once per frame.
  RenderSystem::Get().SetScreenSize(1280, 1440);
  world.Step();
  world.Step();
  EXPECT_EQ(resized, 1);
  WidgetRoot::onScreenResize().Remove(token);
  // 720 UI units over 1440 pixels is 0.5, so the 40-pixel drag below counts as 20.
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 0.5f);
  h->dragged = {};
  // Plain pixels here, since the middle of the taller screen is now at y 720 and Screen() assumes
  // 360.
  Drag({640, 720}, {680, 720}, 4);
  EXPECT_NEAR(h->dragged.x, 20, 1e-3);
  RenderSystem::Get().SetScreenSize(1280, 720);
  world.Step();
}

TEST_F(EventCameraTest, FilterSkipsBareCollidersUntilCleared) {
  WidgetPanel* panel = Panel(0);
  Hits* under = Target(panel, 0, {0, 0, 0});
  GameObject* bare = GameObject::Create("Bare", rootGo->transform());
  bare->SetLayer(5);
  // Nearer to the camera than the widget, so distance alone would give it the tap.
  bare->transform()->SetLocalPosition({0, 0, -10});
  auto* box = bare->AddComponent<BoxCollider>();
  box->SetSize({100, 100, 0});
  Hits* bareHits = bare->AddComponent<Hits>();
  world.Step();
  Tap(Screen(0, 0));
  EXPECT_EQ(under->clicks, 1);
  EXPECT_EQ(bareHits->clicks, 0);
  events->filterEvent = false;
  // Without a widget it sorts below every widget, so the widget still wins; alone it is hit.
  Tap(Screen(0, 0));
  EXPECT_EQ(under->clicks, 2);
  // Taps heed this at once; no step is needed in between.
  under->gameObject()->SetActive(false);
  Tap(Screen(0, 0));
  EXPECT_EQ(bareHits->clicks, 1);
}

TEST_F(EventCameraTest, DrawCallsReachTheBackEndInPanelAndQueueOrder) {
  WidgetPanel* low = Panel(0);
  WidgetPanel* high = Panel(2);
  // Made before the lower panel's widgets, so the expected order cannot simply be the order of
  // creation.
  AtlasSprite* top = world.Sprite(high->transform(), "box", 0);
  AtlasSprite* bottom = world.Sprite(low->transform(), "box", 0);
  TextLabel* label = world.Label(low->transform(), "hello", 1);
  // These come straight from the world and not through Target, so the camera's layer still has to
  // be set.
  for (Widget* w : std::initializer_list<Widget*>{top, bottom, label}) w->gameObject()->SetLayer(5);
  high->SetClipping(PanelClipping::SoftClip);
  high->SetBaseClipRegion({0, 0, 200, 200});
  world.Step();
  auto* rec = RenderSystem::Get().recording();
  ASSERT_NE(rec, nullptr);
  const auto* drawn = rec->Find(camera);
  ASSERT_NE(drawn, nullptr);
  // The sprite and the label share a panel but not a material, so they take a draw call each; the
  // other panel adds the third.
  ASSERT_EQ(drawn->draws.size(), 3u);
  EXPECT_EQ(drawn->draws[0].renderer, bottom->drawCall()->renderer());
  EXPECT_EQ(drawn->draws[1].renderer, label->drawCall()->renderer());
  EXPECT_EQ(drawn->draws[2].renderer, top->drawCall()->renderer());
  // Each draws a copy of its base material with its own queue; the clipped one with the
  // clipping shader and its region.
  Material* m = top->drawCall()->dynamicMaterial();
  EXPECT_EQ(m->renderQueue(), 3002);
  EXPECT_EQ(m->shader()->name, "Hidden/Unlit/Transparent Colored 1");
  // The panel's region gives the full size, the shader gets half of it: 200 / 2 = 100 each way
  // from the centre.
  EXPECT_EQ(m->GetVector("_ClipRange0"), Vector4(0, 0, 100, 100));
  EXPECT_EQ(label->drawCall()->dynamicMaterial()->shader()->name, "Unlit/Text");
  // One quad: four corners, and two triangles with three indices each.
  EXPECT_EQ(bottom->drawCall()->mesh()->vertexCount(), 4);
  EXPECT_EQ(bottom->drawCall()->mesh()->triangles().size(), 6u);
  // The panel's sorting order goes to its renderers (panels drawn among map renderers).
  low->SetSortingOrder(7);
  world.Step();
  EXPECT_EQ(bottom->drawCall()->renderer()->sortingOrder(), 7);
  // A hidden panel draws nothing.
  high->gameObject()->SetActive(false);
  world.Step();
  // The hidden panel had one of the three draw calls, so two are left.
  EXPECT_EQ(rec->Find(camera)->draws.size(), 2u);
}

}  // namespace
}  // namespace engine
