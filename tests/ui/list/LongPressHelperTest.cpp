/*
 * Drives a button's long-press helper with simulated pointer presses on a fixed frame clock and
 * checks which calls it makes and when. The fixture builds a root object that ticks the timers,
 * and each button appends its count and the game time to a vector owned by the test. Tests press
 * at the button's screen point, step frames while the pointer is down, then release and compare
 * the recorded counts. The vectors are captured by reference, so a press has to be over before its
 * vector goes out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/MainGame.h"
#include "core/timers/TimerManager.h"
#include "platform/objects/Time.h"
#include "tests/ui/list/ListTestSupport.h"
#include "ui/list/LongPressHelper.h"

namespace varnos {
namespace {

using engine::GameObject;
using engine::PointerInput;
using engine::Vector2;

// The root object's per-frame work that the helper stands on: the timers.
class TimerTicker : public engine::Component {
  ENGINE_COMPONENT(TimerTicker, engine::Component)
 protected:
  void Update() override { TimerManager::Tick(); }
};

struct Call {
  int count;
  float at;  // game time
};

class LongPressHelperTest : public ::testing::Test {
 protected:
  LongPressHelperTest() {
    GameObject* root = GameObject::Create("MainGame");
    root->AddComponent<MainGame>();
    root->AddComponent<TimerTicker>();
    world.runtime.SetRootObject(root);
    panel = world.Panel("Window", 1, world.rootGo->transform());
    panel->gameObject()->SetLayer(testing::ListWorld::kLayer);
  }
  // A button at x that records its calls.
  GameObject* Button(float x, std::int32_t step, std::vector<Call>& calls) {
    // Buttons sit at different x positions within a test, so a press at one button's screen point
    // is meant for that button alone.
    engine::AtlasSprite* s = world.Sprite(panel->transform(), "box", 1, 80, 40);
    s->gameObject()->SetLayer(testing::ListWorld::kLayer);
    s->transform()->SetLocalPosition({x, 0, 0});
    s->autoResizeBoxCollider = true;
    engine::WidgetTools::AddWidgetCollider(s->gameObject());
    // The callback keeps a reference to the caller's vector, which must therefore outlive any call
    // the button can still make. The step is fixed here, so a test that needs two steps needs two
    // buttons.
    LongPressHelper::Get(
        s->gameObject(),
        [&calls](GameObject*, std::int32_t count) {
          calls.push_back({count, engine::Time::time()});
        },
        0.1f, 0.1f, step);
    // One frame passes before the button is handed out, so start times and presses taken by the
    // caller come after it.
    world.Step();
    return s->gameObject();
  }
  void Hold(GameObject* button, double seconds, int id = 0) {
    Vector2 at = world.ScreenOf(button->transform());
    PointerInput::Press(id, at);
    // Adding 0.5 rounds to the nearest frame, since the cast alone could lose one when the product
    // lands just below a whole number: 0.45 s gives 27 frames, 1.2 s gives 72.
    world.Steps(static_cast<int>(seconds * 60 + 0.5));
    PointerInput::Release(id, at);
    world.Step();
  }
  // Steps while held until the button has been called `n` times (at most two seconds).
  void StepUntil(const std::vector<Call>& calls, std::size_t n) {
    // The bound of 120 frames lets a button that stops calling fail the caller's check instead of
    // looping forever.
    for (int i = 0; i < 120 && calls.size() < n; ++i) world.Step();
  }
  static std::vector<int> Counts(const std::vector<Call>& calls) {
    std::vector<int> out;
    for (const Call& c : calls) out.push_back(c.count);
    return out;
  }

  // As a member it is built before the constructor body that creates objects in it, and it
  // outlives the vectors local to a test body.
  testing::ListWorld world;
  engine::WidgetPanel* panel = nullptr;
};

TEST_F(LongPressHelperTest, CountsFollowTheLengthOfThePress) {
  struct Case {
    double seconds;
    std::int32_t step;
    std::vector<int> counts;
  };
  // At 60 frames a second a call comes every seventh frame from 0.65 s; the click that ends a
  // hold adds nothing.
  const Case cases[] = {
      {0.2, 1, {1}},   // a tap: the click
      {0.45, 1, {1}},  // still a tap
      {1.0, 1, {1, 2, 3}}, {1.0, 2, {1, 3, 5}}, {1.2, 1, {1, 2, 3, 4, 5}},
      {0.2, 1, {1}},  // the next tap starts over
  };
  std::vector<Call> calls;
  GameObject* button = Button(0, 1, calls);
  std::vector<Call> stepCalls;
  GameObject* stepButton = Button(200, 2, stepCalls);
  for (const Case& c : cases) {
    // Both buttons live through the whole table, so a count left over from one hold would show up
    // in the next case on the same button.
    std::vector<Call>& got = c.step == 2 ? stepCalls : calls;
    got.clear();
    float start = engine::Time::time();
    Hold(c.step == 2 ? stepButton : button, c.seconds);
    world.Steps(60);  // nothing more after the release
    EXPECT_EQ(Counts(got), c.counts) << c.seconds;
    // A single call is the click of a tap, which comes at the release, as early as 0.2 s, so the
    // lower bound on the start applies to repeats only.
    if (got.size() > 1) {
      EXPECT_GT(got[0].at - start, 0.6f);
    }
    // Timers are ticked once a frame, so gaps are whole frames: seven of them are about 0.117 s,
    // just over the 0.1 s compared here.
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_GT(got[i].at - got[i - 1].at, 0.1f);
  }
}

TEST_F(LongPressHelperTest, MovingTheButtonEndsTheRepeat) {
  std::vector<Call> calls;
  GameObject* button = Button(0, 1, calls);
  Vector2 at = world.ScreenOf(button->transform());
  PointerInput::Press(0, at);
  StepUntil(calls, 2);
  ASSERT_EQ(Counts(calls), (std::vector<int>{1, 2}));
  // The list holding it scrolled by a unit.
  button->transform()->SetLocalPosition({0, 1, 0});
  world.Steps(60);
  EXPECT_EQ(Counts(calls), (std::vector<int>{1, 2}));
  // The release goes to the original screen point, and it must not add a click to the two calls
  // already made.
  PointerInput::Release(0, at);
  world.Step();
  EXPECT_EQ(Counts(calls), (std::vector<int>{1, 2}));
}

TEST_F(LongPressHelperTest, ASecondPressWithinTheDelayStartsOneRepeatFromItself) {
  std::vector<Call> calls;
  GameObject* button = Button(0, 1, calls);
  Vector2 at = world.ScreenOf(button->transform());
  float start = engine::Time::time();
  PointerInput::Press(0, at);
  // Twelve frames down and six up put the second press 0.3 s after the first. A repeat still timed
  // from the first press would then begin about 0.35 s after the second and fail the 0.6 s check
  // below.
  world.Steps(12);
  PointerInput::Release(0, at);  // a tap: count 1
  world.Steps(6);
  // Drops the tap's own call, so the counts below belong to the second press alone.
  calls.clear();
  PointerInput::Press(0, at);
  float second = engine::Time::time();
  world.Steps(60);
  PointerInput::Release(0, at);
  world.Step();
  // Half a second after the second press, not the first, and one stream only.
  ASSERT_FALSE(calls.empty());
  EXPECT_GT(calls[0].at - second, 0.6f);
  EXPECT_LT(second - start, 0.5f);
  EXPECT_EQ(Counts(calls), (std::vector<int>{1, 2, 3}));
}

TEST_F(LongPressHelperTest, ReleasingOneButtonLeavesAnotherRepeating) {
  std::vector<Call> held, tapped;
  GameObject* a = Button(-200, 1, held);
  GameObject* b = Button(200, 1, tapped);
  Vector2 atA = world.ScreenOf(a->transform());
  PointerInput::Press(0, atA);
  StepUntil(held, 2);
  ASSERT_EQ(held.size(), 2u);
  // Another finger taps the other button.
  Vector2 atB = world.ScreenOf(b->transform());
  PointerInput::Press(1, atB);
  world.Step();
  PointerInput::Release(1, atB);
  // With the tap's frame this makes 31 frames, room for four more calls at seven frames each on
  // top of the two already seen; asking for five leaves one to spare.
  world.Steps(30);
  EXPECT_EQ(Counts(tapped), (std::vector<int>{1}));
  EXPECT_GE(held.size(), 5u);
  PointerInput::Release(0, atA);
  world.Step();
}

TEST_F(LongPressHelperTest, HidingOrDestroyingTheButtonEndsTheRepeat) {
  for (bool destroy : {false, true}) {
    std::vector<Call> calls;
    GameObject* button = Button(destroy ? 100 : -100, 1, calls);
    // The screen point is taken while the button still exists, because the release below needs it
    // after the button is gone.
    Vector2 at = world.ScreenOf(button->transform());
    PointerInput::Press(0, at);
    StepUntil(calls, 2);
    ASSERT_EQ(calls.size(), 2u) << destroy;
    if (destroy)
      engine::Object::Destroy(button);
    else
      button->SetActive(false);
    world.Steps(60);
    EXPECT_EQ(calls.size(), 2u) << destroy;
    // Lifts pointer 0 so that the second pass starts with a new press.
    PointerInput::Release(0, at);
    world.Step();
  }
}

}  // namespace
}  // namespace varnos
