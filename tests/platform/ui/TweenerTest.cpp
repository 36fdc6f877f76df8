/*
 * Drives tweens by hand and checks what they write to transforms, sprites and panels. Most cases
 * get a component from a stock Begin, then either feed Step a rising time with its delta, which
 * exercises delay, style and finishing, or ask Sample for one fraction of the way with no clock at
 * all. The final case leaves the stepping to the world's frames. The easing function set through
 * SetEasing is shared by the tweens, so the case that registers one clears it before it ends.
 */
#include <gtest/gtest.h>

#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenHeight.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/TweenWidth.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::UiWorld;

// Steps a tween by hand: `now` seconds after its first step.
void StepTo(Tweener* t, float& now, float to) {
  float dt = to - now;
  now = to;
  t->Step(now, dt);
}

TEST(TweenerTest, OnceRunsOverItsDurationAfterTheDelayAndFinishesOnce) {
  UiWorld world;
  GameObject* go = GameObject::Create("Go");
  auto* t = TweenPosition::Begin(go, 2, {10, 0, 0});
  ASSERT_NE(t, nullptr);
  // With a delay of 1 and a duration of 2, the move runs from second 1 to second 3. At 0.5 it
  // still waits, at 2.0 it is (2 - 1) / 2 = half way, so x is 5, and 3.5 lies past the end and
  // must stop at 10 rather than overshoot.
  t->delay = 1;
  t->useEaseCurve = true;  // linear without an easing table
  int finished = 0;
  t->onFinished.push_back([&] { ++finished; });
  float now = 0;
  t->Step(now, 0);  // starts the clock
  StepTo(t, now, 0.5f);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
  StepTo(t, now, 2.0f);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(5, 0, 0));
  StepTo(t, now, 3.5f);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 0, 0));
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(finished, 1);
}

TEST(TweenerTest, LoopAndPingPongStyles) {
  UiWorld world;
  GameObject* go = GameObject::Create("Go");
  auto* t = TweenAlpha::Begin(go, 1, 0);
  go->AddComponent<AtlasSprite>();
  // Begin was given 0 as its end value; swapping the ends to rise from 0 to 1 makes alpha equal to
  // the factor.
  t->from = 0;
  t->to = 1;
  struct Case {
    TweenStyle style;
    float at;
    float factor;
  };
  // With a duration of 1, Loop at 1.25 wraps round to 0.25. PingPong at 1.25 is on its way back, 1
  // - 0.25 = 0.75, and at 2.25 it has turned again and climbs through 0.25.
  const Case cases[] = {
      {TweenStyle::Loop, 0.25f, 0.25f},     {TweenStyle::Loop, 1.25f, 0.25f},
      {TweenStyle::PingPong, 0.75f, 0.75f}, {TweenStyle::PingPong, 1.25f, 0.75f},
      {TweenStyle::PingPong, 2.25f, 0.25f},
  };
  for (const Case& c : cases) {
    // Restarts the component t already points to, since it is still in group zero. The style is
    // set after this call because a begin can put it back to Once.
    Tweener::Begin<TweenAlpha>(go, 1);
    t->style = c.style;
    // The 1e-4 in the loop condition below absorbs float rounding, so that the last step of 0.05
    // still lands on c.at: 0.25 takes five steps, not four.
    float now = 0;
    t->Step(0, 0);
    // Small steps, as frames would come.
    while (now + 0.05f <= c.at + 1e-4f) StepTo(t, now, now + 0.05f);
    EXPECT_NEAR(t->tweenFactor(), c.factor, 1e-3) << static_cast<int>(c.style) << " " << c.at;
    EXPECT_TRUE(t->enabled());
  }
}

// Only method 7 is bent, so a result of 25 at the half-way point (0.5 * 0.5 * 100) proves that the
// tween passed its own method number to the function.
float Quadratic(std::int32_t method, float x) { return method == 7 ? x * x : x; }

TEST(TweenerTest, EasesByTheRegisteredTableOrByTheCurve) {
  UiWorld world;
  GameObject* go = GameObject::Create("Go");
  auto* t = TweenPosition::Begin(go, 1, {100, 0, 0});
  t->method = 7;
  t->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 50);  // no table: linear
  Tweener::SetEasing(&Quadratic);
  t->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 25);
  t->Sample(2.0f, false);  // clamped
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 100);
  // Without the table: the default curve the begin operation gave it, whatever the method.
  t->useEaseCurve = false;
  t->Sample(0.25f, false);
  EXPECT_NEAR(go->transform()->localPosition().x, 100 * Tweener::DefaultCurve().Evaluate(0.25f),
              1e-3);
  Tweener::SetEasing(nullptr);
}

TEST(TweenerTest, BeginReusesGroupZeroAndZeroDurationAppliesAtOnce) {
  UiWorld world;
  GameObject* go = GameObject::Create("Go");
  auto* first = TweenScale::Begin(go, 1, {2, 2, 2});
  // Begin looks for a tween in group zero. Moving this one to group 3 hides it, so the next begin
  // has to add a second component, and the one after that finds the second again.
  first->tweenGroup = 3;
  auto* second = TweenScale::Begin(go, 1, {3, 3, 3});
  EXPECT_NE(first, second);
  EXPECT_EQ(TweenScale::Begin(go, 1, {4, 4, 4}), second);
  second->style = TweenStyle::Loop;
  second->delay = 0.5f;
  int finished = 0;
  second->onFinished.push_back([&] { ++finished; });
  // A duration of 0 writes the end value inside Begin itself, with no Step, and leaves the tween
  // disabled. The style falls back to Once, so the Loop set above does not survive.
  EXPECT_EQ(TweenScale::Begin(go, 0, {5, 5, 5}), second);
  EXPECT_EQ(go->transform()->localScale(), Vector3(5, 5, 5));
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(second->style, TweenStyle::Once);
  EXPECT_FLOAT_EQ(second->delay, 0.5f);  // left as it was
  EXPECT_EQ(finished, 0);                // an immediate begin does not run the list
}

TEST(TweenerTest, StockTweensDriveTheirProperties) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  AtlasSprite* s = world.Sprite(panel->transform(), "box", 0, 40, 20);
  GameObject* go = s->gameObject();
  // The start value is taken from the sprite as it stands, here white, so half way to black is 0.5
  // in each colour channel while alpha stays 1.
  TweenColor::Begin(go, 1, Color::black())->Sample(0.5f, false);
  EXPECT_EQ(s->color(), Color(0.5f, 0.5f, 0.5f, 1));
  TweenAlpha::Begin(go, 1, 0)->Sample(0.25f, false);
  EXPECT_FLOAT_EQ(s->alpha(), 0.75f);
  // The same tween type drives a panel's alpha when the object carries a panel instead of a
  // sprite.
  TweenAlpha::Begin(panel->gameObject(), 0, 0.5f);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
  TweenWidth::Begin(go, 1, 80)->Sample(0.5f, false);
  EXPECT_EQ(s->width(), 60);
  TweenHeight::Begin(go, 0, 50);
  EXPECT_EQ(s->height(), 50);
  TweenRotation::Begin(go, 1, {0, 0, 90})->Sample(0.5f, false);
  EXPECT_NEAR(go->transform()->localEulerAngles().z, 45, 1e-3);

  // An anchored widget moves with its anchors, so the move stays.
  AtlasSprite* frame = world.Sprite(panel->transform(), "box", 1, 200, 100);
  AtlasSprite* inner = world.Sprite(panel->transform(), "box", 2, 10, 10);
  inner->SetAnchor(frame->transform(), 10, 10, -10, -10);
  TweenPosition::Begin(inner->gameObject(), 0, {30, 0, 0});
  world.Step();
  EXPECT_EQ(inner->transform()->localPosition(), Vector3(30, 0, 0));
  // The last argument makes the target a world position, which is why position() is compared here
  // and not localPosition().
  TweenPosition::Begin(inner->gameObject(), 0, {5, 5, 0}, true);
  EXPECT_EQ(inner->transform()->position(), Vector3(5, 5, 0));
}

TEST(TweenerTest, FinishReceiverMethodAndRunningFromFrames) {
  UiWorld world;
  GameObject* go = GameObject::Create("Go");
  auto* t = TweenPosition::Begin(go, 0.1f, {1, 0, 0});
  t->eventReceiver = Ref<GameObject>(go);
  t->callWhenFinished = "NoSuchMethod";
  // Twenty frames outlast the 0.1 second tween. The receiver has no such method, and exactly one
  // error naming it shows that the finish was sent once and not again in later frames.
  world.Steps(20);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 0, 0));
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("NoSuchMethod"), std::string::npos);
}

}  // namespace
}  // namespace engine
