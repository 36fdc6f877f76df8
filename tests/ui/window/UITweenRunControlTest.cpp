/*
 * Plays lists of tween nodes on a stepped test clock and checks when, and how often, the end of a
 * play is reported. Most tests build CurveNode roots, hand them to a runner's open or close list,
 * start a play and let TweenWorld::RunFor advance the frames, while a Calls object records the
 * number and time of reports. Custom nodes have no length of their own: they end when the Done
 * function given to their action is called, so tests keep that function and call it at a chosen
 * moment. The last test fills both kinds of runner from a template instead of by hand.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/objects/Component.h"
#include "platform/objects/Template.h"
#include "platform/ui/TweenScale.h"
#include "tests/ui/window/TweenTestSupport.h"
#include "ui/window/TweenPositionExtend.h"
#include "ui/window/TweenSpriteAlpha.h"
#include "ui/window/UITweenControl.h"
#include "ui/window/UITweenRunControl.h"

namespace varnos {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::Calls;
using testing::kSlackPerLevel;
using testing::PositionNode;
using testing::TweenWorld;

// Builds a node whose action finishes nothing by itself: it parks the Done function in the
// caller's variable, and the node stays unfinished until that is called. The node keeps the bare
// pointer, so the variable has to outlive any play of it.
CurveNode CustomNode(std::function<void()>* done) {
  CurveNode n;
  n.tweenType = TweenType::CustomTween;
  n.animationCallback = [done](CurveNode::Done d) { *done = std::move(d); };
  return n;
}

TEST(UITweenRunControlTest, AnEmptyAnimationCallsBackBeforePlayReturns) {
  TweenWorld world;
  UITweenRunControl run;
  EXPECT_FALSE(run.HasOpenTween());
  EXPECT_FALSE(run.HasCloseTween());
  Calls open, close;
  // An empty list returns false and still calls back, so a caller must not treat false as "no
  // callback will come" and run its own completion as well.
  EXPECT_FALSE(run.PlayOpen(open.Callback()));
  EXPECT_EQ(open.count, 1);
  EXPECT_FALSE(run.PlayClose(close.Callback()));
  EXPECT_EQ(close.count, 1);
  // A null callback has to be accepted even on the path that reports at once.
  EXPECT_FALSE(run.PlayOpen(nullptr));

  // Root nodes with nothing to wait for report inside the play, which still returns true.
  GameObject* go = world.Object("Go");
  CurveNode inactive = PositionNode(go, 1);
  inactive.active = false;
  CurveNode custom;
  custom.tweenType = TweenType::CustomTween;  // no action bound
  // Five ways for a root to have nothing to wait for: switched off (twice), custom without an
  // action, no object, and zero duration. Mixed in one list, they must still add up to a single
  // report.
  run.openTween = {inactive, inactive, custom, PositionNode(nullptr, 1), PositionNode(go, 0)};
  Calls at;
  EXPECT_TRUE(run.PlayOpen(at.Callback()));
  EXPECT_EQ(at.count, 1);
  // Longer than the one second of the inactive nodes, so a late report from a node that was played
  // after all would show up as a second call.
  world.RunFor(1.5);
  EXPECT_EQ(at.count, 1);
}

TEST(UITweenRunControlTest, CallsBackOnceAfterTheSlowestRootChain) {
  struct Case {
    const char* name;
    // Root durations; a root may have next nodes of the given durations.
    std::vector<std::pair<float, std::vector<float>>> roots;
    float expected;
    // Number of nodes played one after another on the slowest path. Each may start or end a little
    // late because of frame steps, so the allowed lateness grows with it.
    int levels;
  };
  const Case cases[] = {
      {"two roots", {{0.5f, {}}, {1.0f, {}}}, 1.0f, 1},
      {"a chain is slower", {{0.2f, {0.3f, 0.6f}}, {0.5f, {}}}, 0.8f, 2},
      {"a root is slower", {{0.2f, {0.3f, 0.6f}}, {1.2f, {}}}, 1.2f, 1},
      {"one that never reports beside one that does", {{0.0f, {}}, {0.4f, {}}}, 0.4f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenWorld world;
    UITweenRunControl run;
    for (const auto& [duration, next] : c.roots) {
      CurveNode root = PositionNode(world.Object("Root"), duration);
      // Next nodes start together once their root has ended, so the longest of them counts, not
      // their sum: 0.2 followed by {0.3, 0.6} takes 0.2 + 0.6 = 0.8 seconds, not 1.1, and outlasts
      // the other root's 0.5.
      for (float d : next) root.nextTweenNode.push_back(PositionNode(world.Object("Next"), d));
      run.closeTween.push_back(root);
    }
    Calls calls;
    float start = TweenWorld::now();
    EXPECT_TRUE(run.PlayClose(calls.Callback()));
    // Holds for the case with a zero-length root too: a root that is done at once must not end the
    // play while the 0.4 second root is still running.
    EXPECT_EQ(calls.count, 0);
    // Runs a second past the expected end, so that a repeated report would be counted.
    world.RunFor(c.expected + 1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_GE(calls.at - start, c.expected);
    EXPECT_LE(calls.at - start, c.expected + c.levels * kSlackPerLevel);
  }
}

TEST(UITweenRunControlTest, OverlappingPlaysReportSeparately) {
  TweenWorld world;
  GameObject* a = world.Object("A");
  GameObject* b = world.Object("B");
  UITweenRunControl run;
  // The two lists move different objects here, so neither play takes over the other's tweens.
  run.openTween = {PositionNode(a, 0.5f)};
  run.closeTween = {PositionNode(b, 1.0f)};
  Calls open, close;
  run.PlayOpen(open.Callback());
  run.PlayClose(close.Callback());
  // At 0.7 seconds the 0.5 second open play has ended and the 1.0 second close play has not; the
  // next 0.5 seconds bring the clock to 1.2, past both.
  world.RunFor(0.7);
  EXPECT_EQ(open.count, 1);
  EXPECT_EQ(close.count, 0);
  world.RunFor(0.5);
  EXPECT_EQ(close.count, 1);

  // A second play of the same list takes the objects' tweens over: the first play ends with
  // them and only the second reports.
  Calls first, second;
  run.PlayOpen(first.Callback());
  // Halfway through the 0.5 second tween, so the first play is still unfinished when the second
  // starts.
  world.RunFor(0.25);
  run.PlayOpen(second.Callback());
  world.RunFor(1);
  EXPECT_EQ(first.count, 0);
  EXPECT_EQ(second.count, 1);
}

TEST(UITweenRunControlTest, PlaysOutliveTheirRunnerAndItsEdits) {
  TweenWorld world;
  GameObject* a = world.Object("A");
  Calls calls;
  // Declared outside the block because the custom action refers to it and the check after the
  // runner's destruction still reads it.
  std::function<void()> customDone;
  {
    UITweenRunControl run;
    run.openTween = {PositionNode(a, 0.3f)};
    run.PlayOpen(calls.Callback());
    // A node added meanwhile takes part from the next play only.
    run.CreateCustomOpenCurve([&](CurveNode::Done d) { customDone = std::move(d); }, nullptr);
    // The list has grown, but the play already under way waits for the position node alone. No
    // frame has run yet, so the runner is destroyed with the whole 0.3 seconds still to go.
    EXPECT_EQ(run.openTween.size(), 2u);
  }
  world.RunFor(0.5);
  EXPECT_EQ(calls.count, 1);
  // Still empty, so the node added after PlayOpen was never started.
  EXPECT_FALSE(customDone);
}

TEST(UITweenRunControlTest, CustomNodesAreFoundOnlyAsFirstNodes) {
  TweenWorld world;
  GameObject* go = world.Object("Go");
  std::function<void()> boundDone;
  std::vector<CurveRestore> restores;
  auto play = [&](CurveNode::Done d) { boundDone = std::move(d); };
  auto restore = [&](CurveRestore r) { restores.push_back(r); };

  // First node of the first node's next list: found and bound.
  UITweenRunControl run;
  CurveNode root = PositionNode(go, 0.1f);
  CurveNode placeholder;
  placeholder.tweenType = TweenType::CustomTween;
  root.nextTweenNode.push_back(placeholder);
  run.openTween = {root};
  // Compares addresses, not contents: the result points into the runner's own list, which is what
  // lets a binding change the node in place. Like any pointer into a vector, it is invalidated
  // when that vector reallocates.
  EXPECT_EQ(UITweenRunControl::FindCustomNode(run.openTween), &run.openTween[0].nextTweenNode[0]);
  run.OpenCallBackBinding(play, restore);
  Calls calls;
  run.PlayOpen(calls.Callback());
  world.RunFor(0.3);
  // Set once the chain has reached the custom node, which happens after the root's 0.1 seconds.
  ASSERT_TRUE(boundDone);
  EXPECT_EQ(calls.count, 0);  // waits for the custom animation
  // No frame runs between this call and the check of the count, so the report has to come from
  // inside the Done function.
  boundDone();
  boundDone();  // a second call is not a second report
  EXPECT_EQ(calls.count, 1);
  run.ResetOpenAnimToStar();
  EXPECT_EQ(restores, std::vector<CurveRestore>{CurveRestore::ToStar});

  // The second root is never found: nothing bound, and creating appends another root.
  std::function<void()> unused;
  UITweenRunControl other;
  // The first root has no next nodes, so the search ends there and never looks at the custom node
  // beside it.
  other.closeTween = {PositionNode(go, 0.1f), CustomNode(&unused)};
  EXPECT_EQ(UITweenRunControl::FindCustomNode(other.closeTween), nullptr);
  other.CloseCallBackBinding(play, restore);
  EXPECT_FALSE(other.closeTween[1].animationRestore);
  other.CreateCustomCloseCurve(play, restore);
  // Two roots plus the appended one; the existing custom root was neither reused nor changed.
  ASSERT_EQ(other.closeTween.size(), 3u);
  EXPECT_EQ(other.closeTween[2].tweenType, TweenType::CustomTween);
  EXPECT_FLOAT_EQ(other.closeTween[2].duration, 0.5f);  // the node defaults
  // Resetting goes over the roots instead of searching for the custom node, so it reaches the
  // third one. The second has no restore action and adds nothing, which leaves exactly one new
  // entry.
  other.ResetCloseAnimToEnd();
  EXPECT_EQ(restores, (std::vector<CurveRestore>{CurveRestore::ToStar, CurveRestore::ToEnd}));

  // Created on an empty list, the node is the first root: a second creation finds it and
  // keeps its actions.
  UITweenRunControl fresh;
  int firstPlays = 0, secondPlays = 0;
  // This action calls its Done function before returning, so the play below can report without any
  // frame being run.
  fresh.CreateCustomOpenCurve([&](CurveNode::Done d) { ++firstPlays, d(); }, nullptr);
  fresh.CreateCustomOpenCurve([&](CurveNode::Done d) { ++secondPlays, d(); }, nullptr);
  ASSERT_EQ(fresh.openTween.size(), 1u);
  Calls custom;
  EXPECT_TRUE(fresh.PlayOpen(custom.Callback()));
  EXPECT_EQ(custom.count, 1);
  EXPECT_EQ(firstPlays, 1);
  EXPECT_EQ(secondPlays, 0);
}

TEST(UITweenRunControlTest, ResetsReachEveryRoot) {
  TweenWorld world;
  GameObject* a = world.Object("A");
  GameObject* b = world.Object("B");
  UITweenRunControl run;
  // Object a is in both lists with different ends, so its position tells which list was reset
  // last: 10 after the open list, -5 after the close list. The third argument is the end position;
  // the start is the origin.
  run.openTween = {PositionNode(a, 1, {10, 0, 0}), PositionNode(b, 1, {20, 0, 0})};
  run.closeTween = {PositionNode(a, 1, {-5, 0, 0})};
  run.ResetOpenAnimToEnd();
  EXPECT_EQ(a->transform()->localPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(b->transform()->localPosition(), Vector3(20, 0, 0));
  run.ResetCloseAnimToEnd();
  EXPECT_EQ(a->transform()->localPosition(), Vector3(-5, 0, 0));
  run.ResetOpenAnimToStar();
  EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(b->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST(UITweenControlTest, CallsBackOnceTheSetsAndTheCustomAnimationHaveEnded) {
  TweenWorld world;
  // Makes one set on an object of its own, so that sets played side by side don't take over each
  // other's tweens.
  auto param = [&](float duration) {
    TweenParam p;
    p.gameobject = world.Object("P");
    p.duration = duration;
    return p;
  };
  struct Case {
    const char* name;
    std::vector<float> durations;
    bool custom;
    float customEndsAt;  // seconds after the start
    // The later of the slowest set and the custom animation, since both start together: sets of
    // 0.2 and 0.5 with a custom end at 0.1 give 0.5, and with a custom end at 0.8 give 0.8.
    float expected;
  };
  const Case cases[] = {
      {"custom ends first", {0.2f, 0.5f}, true, 0.1f, 0.5f},
      {"custom ends last", {0.2f, 0.5f}, true, 0.8f, 0.8f},
      {"no sets", {}, true, 0.3f, 0.3f},
      {"no custom animation", {0.2f, 0.4f}, false, 0, 0.4f},
  };
  for (bool open : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (open ? " open" : " close"));
      UITweenControl control;
      for (float d : c.durations) control.tweenList.push_back(param(d));
      EXPECT_EQ(control.HasTween(), !c.durations.empty());
      std::function<void()> customDone;
      if (c.custom) {
        (open ? control.openAnimation : control.closeAnimation) = [&](UITweenControl::Callback d) {
          customDone = std::move(d);
        };
      }
      Calls calls;
      float start = TweenWorld::now();
      if (open) {
        control.Open(calls.Callback());
      } else {
        control.Close(calls.Callback());
      }
      if (c.custom) {
        world.RunFor(c.customEndsAt);
        // Checked before the call because invoking an empty std::function throws.
        ASSERT_TRUE(customDone);
        customDone();
      }
      world.RunFor(1);
      EXPECT_EQ(calls.count, 1);
      // The small tolerance covers rounding in the difference of two float clock readings.
      EXPECT_GE(calls.at - start, c.expected - 1e-4f);
      EXPECT_LE(calls.at - start, c.expected + kSlackPerLevel);
    }
  }

  // Close plays the sets backwards; applying at once puts every set at its end.
  UITweenControl control;
  control.tweenList = {param(0.2f)};
  GameObject* go = control.tweenList[0].gameobject.get();
  // No frame is run before the check, so the end value has to be applied inside the call. It also
  // gives the close below a place to start from that differs from its goal.
  control.ImmediateToValue();
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 1, 1));
  control.Close(nullptr);
  world.RunFor(0.4);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(0, 0, 0));
}

// Carries the two runners the way a window does, so that a template can fill them.
class TweenHolder : public engine::Component {
  ENGINE_COMPONENT(TweenHolder, engine::Component)
 public:
  UITweenRunControl tweenControl;
  UITweenControl paramControl;
  void Reflect(engine::Fields& f) override {
    Component::Reflect(f);
    // These strings are the keys the template uses under "fields", so renaming one here means
    // renaming it there.
    f("tweenControl", tweenControl)("paramControl", paramControl);
  }
};

TEST(UITweenRunControlTest, TemplatesCarryTweenListsAndTweenSettings) {
  TweenWorld world;
  auto t = engine::Template::Parse(R"({
    "name": "Window",
    "components": [{"type": "TweenHolder", "fields": {
      "tweenControl": {
        "openTween": [{"tweenType": "TweenScale", "gameobject": {"ref": "Body"}, "duration": 0.25,
                       "method": "BackOut", "vecForm": [0, 0, 0], "vecTo": [2, 2, 2]},
                      {"tweenType": "CustomTween", "active": false}],
        "closeTween": [{"tweenType": "TweenAlpha", "gameobject": {"ref": "Body"},
                        "customCurve": true, "fForm": 1, "fTo": 0,
                        "animationCurve": {"keys": [{"time": 0, "value": 0},
                                                    {"time": 1, "value": 1}]}}]},
      "paramControl": {"tweenList": [{"tweenType": "TweenColor", "gameobject": {"ref": "Body"},
                                      "colorTo": [1, 0, 0, 1], "iTo": 3}]}}}],
    "children": [{"name": "Body", "components": [
      {"type": "TweenSpriteAlpha", "fields": {"from": 0.5, "to": 0.25, "method": 34}},
      {"type": "TweenPositionExtend", "fields": {"worldSpace": true,
        "xCurveInfo": {"from": 3, "to": 1, "easeCurveType": "QuadOut"}}}]}]
  })",
                                   "Resources/UIPrefab/TweenWindow");
  ASSERT_NE(t, nullptr);
  GameObject* window = t->Instantiate();
  ASSERT_NE(window, nullptr);
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(world.errors.empty()) << world.errors.front();
  GameObject* body = window->transform()->Find("Body")->gameObject();
  auto* holder = window->GetComponent<TweenHolder>();
  ASSERT_NE(holder, nullptr);
  const UITweenRunControl& run = holder->tweenControl;
  ASSERT_EQ(run.openTween.size(), 2u);
  // The reference must lead to the child of this instance, although the template names Body before
  // it defines it.
  EXPECT_EQ(run.openTween[0].gameobject.get(), body);
  EXPECT_EQ(run.openTween[0].method, Ease::Type::BackOut);
  EXPECT_EQ(run.openTween[0].vecTo, Vector3(2, 2, 2));
  EXPECT_EQ(run.openTween[1].tweenType, TweenType::CustomTween);
  EXPECT_FALSE(run.openTween[1].active);
  ASSERT_EQ(run.closeTween.size(), 1u);
  EXPECT_TRUE(run.closeTween[0].customCurve);
  EXPECT_EQ(run.closeTween[0].animationCurve.length(), 2);
  ASSERT_EQ(holder->paramControl.tweenList.size(), 1u);
  EXPECT_EQ(holder->paramControl.tweenList[0].gameobject.get(), body);
  EXPECT_EQ(holder->paramControl.tweenList[0].iTo, 3);
  auto* fade = body->GetComponent<TweenSpriteAlpha>();
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->to, 0.25f);
  // The template gives this method as the number 34 and the runner's first node gives it as
  // "BackOut"; both spellings have to load as the same ease.
  EXPECT_EQ(fade->easeType(), Ease::Type::BackOut);
  auto* move = body->GetComponent<TweenPositionExtend>();
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->worldSpace);
  EXPECT_EQ(move->xCurveInfo.easeCurveType, Ease::Type::QuadOut);

  // And the filled runner plays on the copy's own objects.
  Calls calls;
  holder->tweenControl.PlayOpen(calls.Callback());
  // Twice the 0.25 second scale tween. The custom node beside it is inactive, so it doesn't hold
  // the report back.
  world.RunFor(0.5);
  EXPECT_EQ(calls.count, 1);
  EXPECT_NEAR(body->transform()->localScale().x, 2, 1e-3);
  // The template puts no TweenScale on Body, so the play itself must have added it.
  EXPECT_NE(body->GetComponent<engine::TweenScale>(), nullptr);
}

}  // namespace
}  // namespace varnos
