/*
 * Checks how tweens turn a time factor into a position or an alpha and what they write to their
 * object. Sample is called with a factor where only the easing matters, Step with a running time
 * where the style matters. For the sprite fade and TweenPositionExtend, a begin on an object that
 * already has the tween reuses it, and a duration of zero applies the end value at once and
 * disables the tween.
 */
#include <gtest/gtest.h>

#include "core/curves/Ease.h"
#include "platform/sprite/Sprite.h"
#include "platform/sprite/TextMesh.h"
#include "platform/ui/TweenPosition.h"
#include "tests/ui/window/TweenTestSupport.h"
#include "ui/window/TweenPositionExtend.h"
#include "ui/window/TweenSpriteAlpha.h"
#include "ui/window/TweenTextAlpha.h"

namespace varnos {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using testing::TweenWorld;

TEST(WidgetTweenerTest, ToolkitTweensEaseByTheGameEasingOrByTheirCurve) {
  TweenWorld world;
  GameObject* go = world.Object("Go");
  struct Case {
    std::int32_t method;
    float t;
    float expected;  // eased value
  };
  // The expected values are scaled by 100 below: QuadIn at 0.5 gives 0.25, so x must be 25. A
  // factor of 2 is cut to 1; unclamped, QuadIn would give 4 and x would be 400. The methods 99 and
  // -1 name no easing, so 0.3 has to come back as it is.
  const Case cases[] = {
      {static_cast<std::int32_t>(Ease::Type::QuadIn), 0.5f, 0.25f},
      {static_cast<std::int32_t>(Ease::Type::CubicOut), 0.5f, Ease::CubicOut(0.5f)},
      {static_cast<std::int32_t>(Ease::Type::BounceOut), 0.3f, Ease::BounceOut_Simple(0.3f)},
      {static_cast<std::int32_t>(Ease::Type::QuadIn), 2.0f, 1.0f},  // the factor is clamped
      {99, 0.3f, 0.3f},                                             // not a type: linear
      {-1, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    auto* t = engine::TweenPosition::Begin(go, 1, {100, 0, 0});
    // Set in each pass, because the previous sample left the object elsewhere and the expected
    // values assume a run from 0 to 100.
    t->from = {0, 0, 0};
    t->method = c.method;
    t->Sample(c.t, false);
    EXPECT_NEAR(go->transform()->localPosition().x, 100 * c.expected, 1e-3)
        << c.method << " at " << c.t;
  }
  EXPECT_TRUE(world.errors.empty());

  // An overshooting easing is passed on unclamped.
  auto* t = engine::TweenPosition::Begin(go, 1, {100, 0, 0});
  t->from = {0, 0, 0};
  WidgetTweener::SetEaseType(*t, Ease::Type::BackOut);
  float highest = 0;
  // BackOut rises past its target before it settles, so at least one of these samples must lie
  // beyond 100.
  for (float f = 0; f <= 1.0f; f += 0.05f) {
    t->Sample(f, false);
    highest = std::max(highest, go->transform()->localPosition().x);
  }
  EXPECT_GT(highest, 100);
  // Repeated float additions may end the loop just short of 1, so the end is sampled on its own.
  t->Sample(1, true);
  EXPECT_NEAR(go->transform()->localPosition().x, 100, 1e-3);

  // A tween just added by the begin eases by the default curve once the easing type is off.
  GameObject* other = world.Object("Other");
  auto* fresh = engine::TweenPosition::Begin(other, 1, {100, 0, 0});
  // QuadIn at 0.25 would give 0.0625 and an x of 6.25; with useEaseCurve off this setting must
  // have no say.
  fresh->method = static_cast<std::int32_t>(Ease::Type::QuadIn);
  fresh->useEaseCurve = false;
  fresh->Sample(0.25f, false);
  EXPECT_NEAR(other->transform()->localPosition().x,
              100 * engine::Tweener::DefaultCurve().Evaluate(0.25f), 1e-3);
}

TEST(TweenSpriteAlphaTest, FadesClampOvershootAndWriteBothTextColours) {
  TweenWorld world;
  GameObject* go = world.Object("Sprite");
  auto* sprite = go->AddComponent<engine::Sprite>();
  sprite->SetColor(Color(0.2f, 0.4f, 0.6f, 0));
  auto* t = TweenSpriteAlpha::Begin(go, 1, 1);
  ASSERT_NE(t, nullptr);
  // The begin takes the sprite's current alpha as its start.
  EXPECT_FLOAT_EQ(t->from, 0);
  t->SetEaseType(Ease::Type::BackOut);
  for (float f = 0; f <= 1.0f; f += 0.05f) {
    // Here BackOut's overshoot has to be cut before it reaches the sprite, unlike the position
    // tween, which passes it on.
    t->Sample(f, false);
    EXPECT_LE(sprite->color().a, 1.0f) << f;
  }
  t->Sample(1, true);
  EXPECT_FLOAT_EQ(sprite->color().a, 1);
  EXPECT_FLOAT_EQ(sprite->color().r, 0.2f);  // the colour itself stays

  // No time to tween: the alpha at once, and the tween stops.
  TweenSpriteAlpha::Begin(go, 0, 0.5f);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
  EXPECT_FALSE(t->enabled());

  GameObject* textGo = world.Object("Text");
  auto* text = textGo->AddComponent<engine::TextMesh>();
  text->SetUseGradient(true);
  text->SetColor(Color(1, 0, 0, 1));
  text->SetColor2(Color(0, 0, 1, 1));
  auto* fade = TweenTextAlpha::Begin(textGo, 1, 0);
  // The fade runs from the text's own alpha of 1 to 0, so a quarter of the way leaves 1 - 0.25 =
  // 0.75 in both colours.
  fade->Sample(0.25f, false);
  EXPECT_FLOAT_EQ(text->color().a, 0.75f);
  EXPECT_FLOAT_EQ(text->color2().a, 0.75f);
  EXPECT_EQ(text->color2().b, 1);

  // Without their target the fades read 1 and write nothing.
  GameObject* bare = world.Object("Bare");
  auto* none = TweenSpriteAlpha::Begin(bare, 1, 0);
  EXPECT_FLOAT_EQ(none->value(), 1);
  // This sample and the zero-duration begin below would both write an alpha; with nothing to write
  // to, neither may log an error.
  none->Sample(0.5f, false);
  auto* noText = TweenTextAlpha::Begin(bare, 0, 0);
  EXPECT_FLOAT_EQ(noText->alpha(), 1);
  EXPECT_TRUE(world.errors.empty());
}

TEST(TweenSpriteAlphaTest, BlinksBackAndForthWhileEnabled) {
  TweenWorld world;
  GameObject* go = world.Object("Marker");
  auto* sprite = go->AddComponent<engine::Sprite>();
  auto* t = TweenSpriteAlpha::Begin(go, 0.5f, 1);
  t->from = 0;
  t->style = engine::TweenStyle::PingPong;
  struct Case {
    float at;
    float alpha;
  };
  // One pass takes 0.5 s: the alpha reaches 1 at 0.5, is back at 0 at 1.0 and repeats each second,
  // which makes 2.5 a peak again.
  const Case cases[] = {{0.25f, 0.5f}, {0.5f, 1},     {0.75f, 0.5f},
                        {1.0f, 0},     {1.25f, 0.5f}, {2.5f, 1}};
  float now = 0;
  // Starts the tween's clock at 0, so the times in the table count from there.
  t->Step(0, 0);
  for (const Case& c : cases) {
    // Walks in 0.05 s steps up to the checked time; the 1e-4 absorbs rounding that could otherwise
    // drop the last step.
    while (now + 0.05f <= c.at + 1e-4f) {
      now += 0.05f;
      t->Step(now, 0.05f);
    }
    EXPECT_NEAR(sprite->color().a, c.alpha, 1e-3) << c.at;
    EXPECT_TRUE(t->enabled());
  }
}

TEST(TweenPositionExtendTest, AxesFollowTheirCurvesAndAnchoredWidgetsMoveWithTheirAnchors) {
  TweenWorld world;
  GameObject* parent = world.Object("Parent");
  // The offset keeps the two spaces apart: a value written to the wrong one would be 1000 off in
  // x.
  parent->transform()->SetPosition({1000, 0, 0});
  GameObject* go = world.Object("Go");
  go->transform()->SetParent(parent->transform());
  // A curve info gives its `to` at the start and its `from` at the end.
  ValueCurveInfo x(100, 0, Ease::Type::Linear), y(100, 0, Ease::Type::QuadIn),
      z(5, 5, Ease::Type::Linear);
  auto* t = TweenPositionExtend::Begin(go, 1, x, y, z, false);
  ASSERT_NE(t, nullptr);
  t->Sample(0.5f, false);
  // Half way, the linear x is at 50, the QuadIn y at 100 * 0.25 = 25, and z runs from 5 to 5.
  EXPECT_EQ(go->transform()->localPosition(), Vector3(50, 25, 5));
  // The same curve values now apply to the world position, and position() reads that space too.
  t->worldSpace = true;
  t->Sample(1, true);
  EXPECT_EQ(go->transform()->position(), Vector3(100, 100, 5));
  EXPECT_EQ(t->position(), Vector3(100, 100, 5));

  // The short form keeps the curves; no time to tween applies the end at once.
  TweenPositionExtend::Begin(go, 0, false);
  // This begin writes local space again although worldSpace was set above; in world space the
  // local x would be 100 - 1000 = -900.
  EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 100, 5));
  EXPECT_FALSE(t->enabled());

  auto* panel = world.Panel("Panel", 0);
  auto* frame = world.Sprite(panel->transform(), "box", 1, 200, 100);
  auto* inner = world.Sprite(panel->transform(), "box", 2, 10, 10);
  inner->SetAnchor(frame->transform(), 10, 10, -10, -10);
  // Lets the layout place the anchored sprite before its position is read.
  world.Step();
  Vector3 before = inner->transform()->localPosition();
  // Start and end are equal, so the tween simply puts the sprite 30 to the right of where the
  // layout had it.
  ValueCurveInfo dx(before.x + 30, before.x + 30, Ease::Type::Linear);
  ValueCurveInfo dy(before.y, before.y, Ease::Type::Linear);
  ValueCurveInfo dz(0, 0, Ease::Type::Linear);
  TweenPositionExtend::Begin(inner->gameObject(), 0, dx, dy, dz, false);
  world.Step();  // the anchors have moved too, so the layout keeps the move
  EXPECT_EQ(inner->transform()->localPosition(), before + Vector3(30, 0, 0));
}

}  // namespace
}  // namespace varnos
