/*
 * Plays CurveNode and TweenParam tweens in a world that is stepped by hand, and checks both the
 * values written to the game objects and when the callbacks report. Most node tests take a
 * position tween from PositionNode, link further nodes through nextTweenNode, start the root with
 * Play and let time pass with RunFor. A chain has to report once, after its slowest branch, even
 * when a node in it is skipped or cannot animate. The TweenParam tests cover forward, reverse and
 * immediate use on single objects, without chains.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/AtlasSprite.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "tests/ui/window/TweenTestSupport.h"
#include "ui/window/CurveNode.h"
#include "ui/window/TweenParam.h"

namespace varnos {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using testing::Calls;
using testing::kSlackPerLevel;
using testing::PositionNode;
using testing::TweenWorld;

// A node of each kind with its start and end values and a reader of the tweened property.
struct KindCase {
  TweenType type;
  std::function<void(CurveNode&)> values;
  std::function<float(GameObject*)> read;  // one component that tells start from end
  float start;
  float end;
};

std::vector<KindCase> KindCases() {
  auto vec = [](Vector3 from, Vector3 to) {
    // The closure is stored in the returned cases and runs after this function has ended, so it
    // captures the vectors by value; references would dangle.
    return [from, to](CurveNode& n) {
      n.vecForm = from;
      n.vecTo = to;
    };
  };
  auto widgetAlpha = [](GameObject* go) {
    return go->GetComponent<engine::AtlasSprite>()->alpha();
  };
  return {
      {TweenType::TweenPosition, vec({0, 0, 0}, {100, 0, 0}),
       [](GameObject* go) { return go->transform()->localPosition().x; }, 0, 100},
      {TweenType::TweenScale, vec({1, 1, 1}, {3, 3, 3}),
       [](GameObject* go) { return go->transform()->localScale().y; }, 1, 3},
      {TweenType::TweenRotation, vec({0, 0, 0}, {0, 0, 90}),
       [](GameObject* go) {
         float z = go->transform()->localEulerAngles().z;
         // Maps the angle to -180..180, so that a reading just below zero stays near the start
         // value: 359 becomes -1 instead of looking far past the end at 90.
         return z > 180 ? z - 360 : z;
       },
       0, 90},
      {TweenType::TweenColor,
       [](CurveNode& n) {
         // Green falls from 1 to 0, which makes this the case whose end lies below its start; the
         // tolerances therefore use the absolute difference.
         n.colorForm = Color::white();
         n.colorTo = Color(0, 0, 0, 1);
       },
       [](GameObject* go) { return go->GetComponent<engine::AtlasSprite>()->color().g; }, 1, 0},
      {TweenType::TweenAlpha,
       [](CurveNode& n) {
         n.fForm = 0.2f;
         n.fTo = 1;
       },
       widgetAlpha, 0.2f, 1},
  };
}

TEST(CurveNodeTest, EachKindPlaysForwardFromItsStartAndBackFromWhereItIs) {
  for (const KindCase& c : KindCases()) {
    SCOPED_TRACE(engine::EnumName(c.type));
    // Each kind gets a fresh world, so no tween or error carries over from the previous case.
    TweenWorld world;
    auto* panel = world.Panel("Panel", 0);
    GameObject* go = world.Sprite(panel->transform(), "box", 1)->gameObject();
    CurveNode node;
    node.tweenType = c.type;
    node.gameobject = go;
    node.duration = 1;
    c.values(node);
    // Start at the end value: a forward play first jumps back to the start.
    node.ResetToEnd();
    EXPECT_NEAR(c.read(go), c.end, 1e-2);
    Calls forward;
    node.Play(forward.Callback());
    world.Step();
    // The step may already have moved the value a little, so 5% of the travel is allowed: 5 units
    // for the position, 0.1 for the scale.
    EXPECT_NEAR(c.read(go), c.start, 0.05f * std::abs(c.end - c.start));
    world.RunFor(0.5);
    float half = c.read(go);
    // One step plus 0.5 s lies slightly past the middle of a 1 s tween, hence the wider 10%
    // margin.
    EXPECT_NEAR(half, (c.start + c.end) / 2, 0.1f * std::abs(c.end - c.start));
    world.RunFor(0.6);
    EXPECT_NEAR(c.read(go), c.end, 1e-2);
    EXPECT_EQ(forward.count, 1);

    // Reverse from halfway: from there back to the start, in the node's whole duration.
    node.CurvePlay(nullptr, false, false);
    // The forward play is left unfinished at about half of its second, which gives the reverse
    // play a start between the two ends.
    world.RunFor(0.5);
    Calls back;
    // Read before the reverse play starts; a play that jumped to the end value first would miss
    // this by about half the travel.
    float from = c.read(go);
    node.CurvePlay(back.Callback(), true, false);
    world.Step();
    EXPECT_NEAR(c.read(go), from, 0.05f * std::abs(c.end - c.start));
    world.RunFor(1.1);
    EXPECT_NEAR(c.read(go), c.start, 1e-2);
    EXPECT_EQ(back.count, 1);
    EXPECT_TRUE(world.errors.empty());
  }
}

TEST(CurveNodeTest, EasingComesFromTheMethodOrFromTheNodesCurve) {
  TweenWorld world;
  GameObject* go = world.Object("Go");
  // A curve no easing type has: straight up to 0.8 at a quarter, then flat.
  engine::AnimationCurve plateau({engine::Keyframe(0, 0, 3.2f, 3.2f),
                                  engine::Keyframe(0.25f, 0.8f, 0, 0),
                                  engine::Keyframe(1, 1, 0, 0)});
  struct Case {
    const char* name;
    bool customCurve;
    engine::AnimationCurve curve;
    // The factor keeps the three outcomes apart: quadratic easing gives 0.25 * 0.25 = 0.0625, the
    // curve 0.8 and plain linear 0.25, so x becomes 6.25, 80 or 25.
    float expected;  // eased value at factor 0.25
  };
  // The order matters: the cases share one object, so the last one runs after earlier nodes have
  // put a curve on its tween.
  const Case cases[] = {
      {"method", false, plateau, Ease::QuadIn(0.25f)},
      {"custom curve", true, plateau, 0.8f},
      {"custom without a curve", true, {}, 0.25f},
      // After a node with a curve, a node without one eases by its method again.
      {"method again", false, {}, Ease::QuadIn(0.25f)},
  };
  for (const Case& c : cases) {
    CurveNode node = PositionNode(go, 1);
    node.method = Ease::Type::QuadIn;
    node.customCurve = c.customCurve;
    node.animationCurve = c.curve;
    node.Play(nullptr);
    auto* tween = go->GetComponent<engine::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    // Sampling directly keeps world time out of the result, which then depends on the easing
    // alone.
    tween->Sample(0.25f, false);
    EXPECT_NEAR(go->transform()->localPosition().x, 100 * c.expected, 1e-3) << c.name;
  }
}

TEST(CurveNodeTest, NodesThatCouldNeverReportReportAtOnce) {
  struct Case {
    const char* name;
    std::function<void(CurveNode&)> change;
  };
  const Case cases[] = {
      {"no target object", [](CurveNode& n) { n.gameobject.reset(); }},
      {"duration 0", [](CurveNode& n) { n.duration = 0; }},
      {"negative duration", [](CurveNode& n) { n.duration = -1; }},
      {"custom without an action", [](CurveNode& n) { n.tweenType = TweenType::CustomTween; }},
      {"inactive", [](CurveNode& n) { n.active = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenWorld world;
    GameObject* go = world.Object("Go");
    GameObject* other = world.Object("Other");
    CurveNode node = PositionNode(go, 0.5f);
    c.change(node);
    Calls alone;
    node.Play(alone.Callback());
    EXPECT_EQ(alone.count, 1);
    // Longer than the node's original 0.5 s, so a second report at the normal end of the tween
    // would show up here.
    world.RunFor(1);
    EXPECT_EQ(alone.count, 1);
    // Only the two duration cases get in here: they still have a target and a position to write,
    // although there is no time to animate.
    if (node.active && node.gameobject && node.tweenType != TweenType::CustomTween) {
      EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 0, 0));  // applied at once
    }

    // Its next nodes still play, and the chain reports after them.
    node.nextTweenNode.push_back(PositionNode(other, 0.3f));
    Calls chain;
    float start = TweenWorld::now();
    node.Play(chain.Callback());
    // With a next node in place the same play must not report at once; it now waits for that
    // node's 0.3 s.
    EXPECT_EQ(chain.count, 0);
    world.RunFor(0.5);
    EXPECT_EQ(chain.count, 1);
    EXPECT_GE(chain.at - start, 0.3f);
    // Only the next node takes time, so the slack of one level is enough.
    EXPECT_LE(chain.at - start, 0.3f + kSlackPerLevel);
    EXPECT_TRUE(world.errors.empty());
  }
}

TEST(CurveNodeTest, ChainsReportOnceAfterTheirSlowestBranch) {
  TweenWorld world;
  GameObject* a = world.Object("A");
  GameObject* b = world.Object("B");
  GameObject* c = world.Object("C");
  GameObject* d = world.Object("D");
  // Root 0.2 s, then 0.1 s beside (0.1 s, then 0.4 s): 0.7 s down the deepest branch.
  CurveNode deep = PositionNode(c, 0.1f);
  // Linked before deep itself is pushed below, because push_back stores a copy and a node added to
  // deep afterwards would not reach the root.
  deep.nextTweenNode.push_back(PositionNode(d, 0.4f));
  CurveNode root = PositionNode(a, 0.2f);
  root.nextTweenNode.push_back(PositionNode(b, 0.1f));
  root.nextTweenNode.push_back(deep);
  Calls calls;
  float start = TweenWorld::now();
  root.Play(calls.Callback());
  world.RunFor(0.6);
  // At 0.6 s the short branch is long finished, but the 0.4 s node, which starts after 0.2 + 0.1
  // s, is still running and must hold the report back.
  EXPECT_EQ(calls.count, 0);
  world.RunFor(0.3);
  EXPECT_EQ(calls.count, 1);
  EXPECT_GE(calls.at - start, 0.7f);
  // The deepest branch has three nodes in a row, and each may add its own slack.
  EXPECT_LE(calls.at - start, 0.7f + 3 * kSlackPerLevel);

  // Running a finished tween again by hand does not report the play a second time.
  auto* tween = d->GetComponent<engine::TweenPosition>();
  // The finished tween component is still on the object, so a callback left attached to it would
  // fire again during this run.
  tween->ResetToBeginning();
  tween->PlayForward();
  world.RunFor(0.6);
  EXPECT_EQ(calls.count, 1);

  // An inactive root leaves its object alone and starts its next nodes at once.
  CurveNode skipped = PositionNode(a, 1, {500, 0, 0});
  skipped.active = false;
  skipped.nextTweenNode = {PositionNode(b, 0.2f, {7, 0, 0}), PositionNode(c, 0.4f, {9, 0, 0})};
  Calls inactive;
  start = TweenWorld::now();
  skipped.Play(inactive.Callback());
  world.RunFor(0.6);
  // The 100 is left from the first play; the skipped node's own target of 500 must not appear.
  EXPECT_EQ(a->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(b->transform()->localPosition(), Vector3(7, 0, 0));
  EXPECT_EQ(inactive.count, 1);
  EXPECT_GE(inactive.at - start, 0.4f);
  // The two next nodes run side by side, so the longer one, 0.4 s, sets the time. The skipped
  // node's duration of 1 s does not count.
  EXPECT_LE(inactive.at - start, 0.4f + kSlackPerLevel);
}

TEST(CurveNodeTest, PlaysUseTheChainAsItStoodWhenTheyStarted) {
  TweenWorld world;
  GameObject* a = world.Object("A");
  GameObject* b = world.Object("B");
  Calls calls;
  {
    // Owned by the block, so the node is destroyed at the closing brace, before the world has
    // advanced at all. The play can reach b only if it keeps what it needs from the chain itself.
    auto root = std::make_unique<CurveNode>(PositionNode(a, 0.2f));
    root->nextTweenNode.push_back(PositionNode(b, 0.2f));
    root->Play(calls.Callback());
    root->nextTweenNode.clear();  // edited, then gone, while the play runs
  }
  world.RunFor(0.6);
  EXPECT_EQ(b->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(calls.count, 1);
}

TEST(CurveNodeTest, ResetsJumpTheNodeAndItsDirectNextNodesOnly) {
  TweenWorld world;
  auto* panel = world.Panel("Panel", 0);
  GameObject* scaled = world.Object("Scaled");
  GameObject* faded = world.Sprite(panel->transform(), "box", 1)->gameObject();
  GameObject* third = world.Object("Third");

  CurveNode scale;
  scale.tweenType = TweenType::TweenScale;
  scale.gameobject = scaled;
  scale.vecForm = {0.5f, 0.5f, 0.5f};
  scale.vecTo = {2, 2, 2};
  CurveNode alpha;
  alpha.tweenType = TweenType::TweenAlpha;
  alpha.gameobject = faded;
  alpha.fForm = 0.25f;
  alpha.fTo = 0.75f;
  alpha.active = false;  // resets look past this
  CurveNode deep = PositionNode(third, 1, {40, 0, 0});
  alpha.nextTweenNode.push_back(deep);
  scale.nextTweenNode.push_back(alpha);

  Calls played;
  scale.Play(played.Callback());
  // Called while the play is pending: the jump has to end that play as well as write the end
  // values.
  scale.ResetToEnd();
  EXPECT_EQ(scaled->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(faded->GetComponent<engine::AtlasSprite>()->alpha(), 0.75f);
  EXPECT_EQ(third->transform()->localPosition(), Vector3(0, 0, 0));  // third level untouched
  world.RunFor(1);
  EXPECT_EQ(scaled->transform()->localScale(), Vector3(2, 2, 2));  // stays where it jumped
  EXPECT_EQ(played.count, 0);  // the reset dropped the play's callback

  scale.ResetToStar();
  EXPECT_EQ(scaled->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_FLOAT_EQ(faded->GetComponent<engine::AtlasSprite>()->alpha(), 0.25f);

  // A custom node jumps through its restore action; a node without an object is skipped.
  std::vector<CurveRestore> restores;
  CurveNode custom;
  custom.tweenType = TweenType::CustomTween;
  custom.animationRestore = [&](CurveRestore r) { restores.push_back(r); };
  custom.nextTweenNode.push_back(PositionNode(nullptr, 1));
  custom.ResetToStar();
  custom.ResetToEnd();
  EXPECT_EQ(restores, (std::vector<CurveRestore>{CurveRestore::ToStar, CurveRestore::ToEnd}));
  EXPECT_TRUE(world.errors.empty());
}

TEST(CurveNodeTest, TemplatesCarryNodeFieldsButNotChainsOrActions) {
  CurveNode node;
  // A chain with something in it, so that its absence from the names below does not merely come
  // from an empty list.
  node.nextTweenNode.emplace_back();
  std::vector<std::string> names;
  // Collects the visited names in order and ignores the values; out must point to a list before
  // Reflect is called.
  struct Names : engine::Fields {
    std::vector<std::string>* out;
    void Visit(std::string_view name, const engine::FieldRef&) override { out->emplace_back(name); }
  } visitor;
  visitor.out = &names;
  node.Reflect(visitor);
  // Compared as an ordered list, so adding, removing, renaming or moving a reflected field fails
  // here.
  EXPECT_EQ(names, (std::vector<std::string>{"animationCurve", "tweenType", "active", "gameobject",
                                             "method", "duration", "customCurve", "vecForm",
                                             "vecTo", "colorForm", "colorTo", "fForm", "fTo"}));
}

TEST(TweenParamTest, PlaysForwardBackwardOrAppliesTheEndAtOnce) {
  TweenWorld world;
  GameObject* go = world.Object("Go");
  TweenParam p;
  p.gameobject = go;
  p.duration = 0.5f;
  p.SetVectorValue({0, 0, 0}, {100, 0, 0});
  // Put at the end value first, so that reading 0 after one step proves that the forward play went
  // back to its start.
  go->transform()->SetLocalPosition({100, 0, 0});

  Calls forward;
  p.ForwardPlay(forward.Callback());
  world.Step();
  EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-3);  // from the start value
  world.RunFor(0.6);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(forward.count, 1);

  Calls back;
  p.ReversePlay(back.Callback());
  world.RunFor(0.25);
  // Half of the 0.5 s has passed, so the object is still on its way back from 100 when the
  // immediate call interrupts it.
  EXPECT_GT(go->transform()->localPosition().x, 0);
  // At once to the end value, not the start; the reverse play's callback still comes when the
  // tween's time is up.
  p.ImmediateToValue();
  EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(back.count, 0);
  world.RunFor(0.6);
  // The remaining time of the reverse play runs out without pulling the object away from 100.
  EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(back.count, 1);

  // Plays that cannot animate report at once.
  struct Case {
    const char* name;
    std::function<void(TweenParam&)> change;
  };
  const Case cases[] = {
      {"no target object", [](TweenParam& q) { q.gameobject.reset(); }},
      {"custom type", [](TweenParam& q) { q.tweenType = TweenType::CustomTween; }},
      {"duration 0", [](TweenParam& q) { q.duration = 0; }},
  };
  for (const Case& c : cases) {
    // Changes go to a copy, so p keeps its target, type and duration for the next case.
    TweenParam q = p;
    c.change(q);
    Calls calls;
    q.ReversePlay(calls.Callback());
    EXPECT_EQ(calls.count, 1) << c.name;
    // Also runs without a target and with the custom type, where it must neither report again nor
    // raise an error.
    q.ImmediateToValue();
    world.RunFor(0.1);
    EXPECT_EQ(calls.count, 1) << c.name;
  }
  EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_TRUE(world.errors.empty());
}

TEST(TweenParamTest, ColourAndAlphaSetsCarryTheirOwnValues) {
  TweenWorld world;
  auto* panel = world.Panel("Panel", 0);
  auto* sprite = world.Sprite(panel->transform(), "box", 1);
  TweenParam colour;
  colour.tweenType = TweenType::TweenColor;
  colour.gameobject = sprite->gameObject();
  colour.SetColorValue(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
  colour.ImmediateToValue();
  EXPECT_EQ(sprite->color(), Color(0, 0, 1, 1));
  // Another widget: the colour tween keeps writing the whole colour for its duration.
  auto* faded = world.Sprite(panel->transform(), "box", 2);
  TweenParam alpha;
  alpha.tweenType = TweenType::TweenAlpha;
  alpha.gameobject = faded->gameObject();
  alpha.duration = 0.2f;
  alpha.SetFloatValue(0.3f, 0.6f);
  Calls calls;
  alpha.ReversePlay(calls.Callback());
  // Twice the tween's 0.2 s, so the reverse play is certainly over when the alpha is read.
  world.RunFor(0.4);
  // A reverse play ends on the first value of the pair, 0.3, and not on 0.6.
  EXPECT_FLOAT_EQ(faded->alpha(), 0.3f);
  EXPECT_EQ(calls.count, 1);
}

}  // namespace
}  // namespace varnos
