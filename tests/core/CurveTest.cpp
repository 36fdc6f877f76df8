/*
 * Drives the static Curve scheduler on a manual clock and checks what the callbacks receive, in
 * which order, and which records go back to CurvePool. With no delay, play begins in the first
 * tick after the start, so a 0.5 s tween started at 0 and stepped by 0.25 reports its from value
 * at 0.25 and ends at 0.75. A start made inside a value callback waits for the next tick, while
 * one made between ticks or in an end callback enters at once.
 */
#include "core/curves/Curve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/curves/CurvePool.h"
#include "platform/base/Application.h"
#include "platform/objects/Time.h"
#include "tests/core/CoreTestSupport.h"

namespace varnos {
namespace {

using testing::CoreTest;
using T = Ease::Type;

class CurveTest : public CoreTest {
 protected:
  // Runs frames until game time reaches t (each frame at most a quarter second).
  void AdvanceTo(double t) {
    // The tolerance keeps rounding in the summed steps from adding one more tiny frame, which
    // would give the tweens an extra tick. The last step is cut so that it lands on t.
    while (engine::Time::timeAsDouble() + 1e-9 < t)
      world.Step(std::min(0.25, t - engine::Time::timeAsDouble()));
  }
  void Frame(double dt = 0.25) { world.Step(dt); }

  // Values and ends share one log, so a test can check their order across tweens.
  std::vector<std::string> log;
  // The name is captured by value, as the callback outlives this call. std::to_string writes six
  // decimals, so 0.25 under the name b becomes "b=0.250000".
  FloatCallback Record(std::string name) {
    return [this, name](float v) { log.push_back(name + "=" + std::to_string(v)); };
  }
  EndCallback RecordEnd(std::string name) {
    return [this, name] { log.push_back("end " + name); };
  }
};

TEST_F(CurveTest, IdsStartAtOneAndAreSharedByEveryStart) {
  EXPECT_EQ(Curve::GenerInstanceID(), 1);
  EXPECT_EQ(Curve::GenerInstanceID(), 2);
  Curve::StartCurve(T::Linear, 0.0f, 1.0f, 1.0f, nullptr);
  // The start without an id took 3 from the same counter, so the next one is 4.
  EXPECT_EQ(Curve::GenerInstanceID(), 4);
  EXPECT_TRUE(Curve::IsActive(3));
}

TEST_F(CurveTest, DelayCountsFromTheStartAndTheDurationFromTheEndOfTheDelay) {
  AdvanceTo(10.0);
  std::vector<float> values;
  bool ended = false;
  // Started at 10.0 with a delay of 0.5 and a duration of 1, so it plays from 10.5 to 11.5. At
  // 11.0 it is halfway, at 5.
  Curve::StartCurve(
      1, T::Linear, 0.0f, 10.0f, 1.0f, [&](float v) { values.push_back(v); }, [&] { ended = true; },
      0.5f);
  Frame();  // 10.25: still waiting
  EXPECT_TRUE(values.empty());
  Frame();  // 10.5: the delay is over, the first value is the from value
  ASSERT_EQ(values.size(), 1u);
  EXPECT_FLOAT_EQ(values[0], 0.0f);
  AdvanceTo(11.0);
  EXPECT_NEAR(values.back(), 5.0f, 1e-4f);
  EXPECT_FALSE(ended);
  AdvanceTo(11.5);
  EXPECT_FLOAT_EQ(values.back(), 10.0f);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Curve::IsActive(1));
}

TEST_F(CurveTest, DurationOfZeroOrLessTakesTheCurveLength) {
  for (float duration : {0.0f, -3.0f}) {
    float last = -1;
    bool ended = false;
    std::int64_t id = Curve::GenerInstanceID();
    Curve::StartCurve(
        id, T::Linear, 0.0f, 1.0f, duration, [&](float v) { last = v; }, [&] { ended = true; });
    Frame();  // the curve starts playing in the first tick
    // Taken after the first tick, because play begins there. The linear curve is 1 s long, so half
    // a second later the value is 0.5.
    double start = engine::Time::timeAsDouble();
    AdvanceTo(start + 0.5);
    EXPECT_NEAR(last, 0.5f, 1e-4f) << duration;
    AdvanceTo(start + 1.0);
    EXPECT_TRUE(ended) << duration;
  }
}

TEST_F(CurveTest, OvershootingCurvesAreCutOffAtTheirEnds) {
  // Both start far outside the range of the tweens, so the first value reported replaces them.
  float maxBack = -1e9f, minElastic = 1e9f;
  Curve::StartCurve(T::BackOut, 0.0f, 10.0f, 1.0f,
                    [&](float v) { maxBack = std::max(maxBack, v); });
  Curve::StartCurve(T::ElasticIn, 0.0f, 10.0f, 1.0f,
                    [&](float v) { minElastic = std::min(minElastic, v); });
  // 70 frames of 1/60 s are about 1.17 s, enough to pass the whole duration of 1 s. In between,
  // BackOut rises above its end and ElasticIn dips below its start, which the clamp must hide.
  for (int i = 0; i < 70; ++i) world.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(maxBack, 10.0f);
  EXPECT_FLOAT_EQ(minElastic, 0.0f);
}

TEST_F(CurveTest, EndCallbacksRunAfterEveryValueOfTheTick) {
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 0.5f, Record("a"), RecordEnd("a"));
  Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 2.0f, Record("b"), RecordEnd("b"));
  AdvanceTo(0.5);  // both play from the first tick, at 0.25
  log.clear();
  Frame();  // a reaches its duration
  // At 0.75 both have played 0.5 s: a is at its end, and b is at 0.5 / 2 = 0.25. The end of a
  // comes after the value of b although a steps first.
  EXPECT_EQ(log, (std::vector<std::string>{"a=1.000000", "b=0.250000", "end a"}));
}

TEST_F(CurveTest, RestartingARunningIdStartsOverWithoutTheEarlierEnd) {
  Curve::StartCurve(5, T::Linear, 0.0f, 10.0f, 1.0f, Record("first"), RecordEnd("first"));
  AdvanceTo(0.5);
  int before = Curve::nowCurveCount();
  Curve::StartCurve(5, T::Linear, 100.0f, 200.0f, 1.0f, Record("second"), RecordEnd("second"));
  // The restart replaces the running tween under its id, so the count does not grow.
  EXPECT_EQ(Curve::nowCurveCount(), before);
  log.clear();
  // The second tween plays from 0.75 to 1.75, so the log now covers its whole run, from 100 to the
  // end callback.
  AdvanceTo(2.0);
  EXPECT_EQ(log.front(), "second=100.000000");
  EXPECT_EQ(log.back(), "end second");
  for (const auto& line : log) EXPECT_EQ(line.find("first"), std::string::npos) << line;
}

TEST_F(CurveTest, CancelAndRestartInTheSameTickLeavesTheTweenCancelled) {
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, [](float) {
    Curve::RemoverCurve(2);
    Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 5.0f, nullptr);
  });
  Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 5.0f, nullptr, RecordEnd("2"));
  Frame();
  // Within one tick the cancel wins, even though the restart was asked for after it.
  EXPECT_FALSE(Curve::IsActive(2));
  EXPECT_TRUE(Curve::IsActive(1));
  EXPECT_TRUE(log.empty());
}

TEST_F(CurveTest, CancellingATweenThatFinishesInTheSameTickSuppressesItsEnd) {
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 0.25f, nullptr, RecordEnd("1"));
  Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 5.0f, [](float) { Curve::RemoverCurve(1); });
  Frame();
  EXPECT_FALSE(Curve::IsActive(1));
  EXPECT_TRUE(log.empty());
}

TEST_F(CurveTest, ATweenCancelledByAnEarlierOneMayReportOnceMoreButNeverEnds) {
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, [](float) { Curve::RemoverCurve(2); });
  Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 0.5f, Record("2"), RecordEnd("2"));
  Frame();
  EXPECT_EQ(log.size(), 1u);
  AdvanceTo(2.0);
  // The single entry is the value from the tick that cancelled it. Time 2.0 is far past its
  // duration of 0.5, so an end callback would have shown up by now.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(CurveTest, TheLaterOfTwoStartsOfANewIdInOneTickWinsAndTheEarlierRecordIsPooled) {
  bool started = false;
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, [&](float) {
    // The callback runs in each tick, so the flag limits it to one pair of starts.
    if (started) return;
    started = true;
    Curve::StartCurve(77, T::Linear, 0.0f, 1.0f, 5.0f, Record("early"));
    Curve::StartCurve(77, T::Linear, 50.0f, 60.0f, 5.0f, Record("late"));
  });
  Frame();
  // Counted while both starts of id 77 already hold a record, so the rise by one in the next tick
  // is the earlier record coming back.
  int spare = CurvePool::GetCount();
  Frame();  // both enter; the later replaces the earlier
  EXPECT_EQ(CurvePool::GetCount(), spare + 1);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "late=50.000000");
  for (const auto& line : log) EXPECT_EQ(line.find("early"), std::string::npos);
}

TEST_F(CurveTest, ACancelFindsAStartThatStillWaitsToEnter) {
  bool once = false;
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, [&](float) {
    if (once) return;
    once = true;
    // Started and cancelled within one tick.
    Curve::StartCurve(9, T::Linear, 0.0f, 1.0f, 0.25f, Record("9"), RecordEnd("9"));
    Curve::RemoverCurve(9);
    // Started in a tick, cancelled before the next one.
    Curve::StartCurve(10, T::Linear, 0.0f, 1.0f, 5.0f, Record("10"));
    // Started in a tick and left alone.
    Curve::StartCurve(8, T::Linear, 0.0f, 1.0f, 5.0f, Record("8"));
  });
  Frame();
  Curve::RemoverCurve(10);
  AdvanceTo(2.0);
  for (const auto& line : log) {
    EXPECT_NE(line.substr(0, 2), "9=") << line;
    EXPECT_NE(line, "end 9");
    EXPECT_NE(line.substr(0, 3), "10=") << line;
  }
  EXPECT_FALSE(Curve::IsActive(9));
  EXPECT_FALSE(Curve::IsActive(10));
  // Cancelling 9 and 10 must not drop another start that waits beside them.
  EXPECT_TRUE(Curve::IsActive(8));
}

TEST_F(CurveTest, AStartOutsideATickBeatsAnOlderStartStillWaiting) {
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, [this](float) {
    // Without this check a later tick would start the older tween again, on top of the newer one.
    if (!Curve::IsActive(20) && log.empty())
      Curve::StartCurve(20, T::Linear, 0.0f, 1.0f, 5.0f, Record("older"));
  });
  Frame();
  Curve::StartCurve(20, T::Linear, 0.0f, 1.0f, 5.0f, Record("newer"));
  Frame();
  ASSERT_FALSE(log.empty());
  for (const auto& line : log) EXPECT_EQ(line.find("older"), std::string::npos) << line;
}

TEST_F(CurveTest, EmptyCurveNameRunsLinearly) {
  float last = -1;
  Curve::StartCurve(1, "", 0.0f, 4.0f, 1.0f, [&](float v) { last = v; });
  Frame();
  EXPECT_FLOAT_EQ(last, 0.0f);
  Frame();
  // A quarter of the duration has been played: 4 * 0.25 = 1.
  EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(CurveTest, ABoundTweenStopsSilentlyWhenItsOwnObjectIsSwitchedOff) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  engine::GameObject* child = engine::GameObject::Create("child", parent->transform());
  engine::GameObject* other = engine::GameObject::Create("other");
  Curve::StartCurve(child, 1, T::Linear, 0.0f, 1.0f, 0.5f, Record("child"), RecordEnd("child"));
  Curve::StartCurve(other, 2, T::Linear, 0.0f, 1.0f, 0.5f, Record("other"), RecordEnd("other"));
  Frame();
  Frame();
  parent->SetActive(false);  // only a parent: the child's own flag is still on
  other->SetActive(false);   // would finish in the next tick
  log.clear();
  Frame();
  // Both tweens have played their 0.5 s in this tick. The child still reports and ends, while the
  // tween of the object switched off gives neither a value nor an end.
  EXPECT_EQ(log, (std::vector<std::string>{"child=1.000000", "end child"}));
  EXPECT_FALSE(Curve::IsActive(2));
  other->SetActive(true);
  Frame();
  // Switching the object on again does not bring its tween back, so the log keeps its two entries.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(CurveTest, ABoundTweenOfADestroyedObjectNeverTouchesIt) {
  // The callbacks read the object: after it is gone they must not run at all.
  engine::GameObject* deferred = engine::GameObject::Create("deferred");
  engine::GameObject* immediate = engine::GameObject::Create("immediate");
  for (engine::GameObject* go : {deferred, immediate}) {
    Curve::StartCurve(
        go, Curve::GenerInstanceID(), T::Linear, 0.0f, 1.0f, 0.5f,
        [this, go](float) { log.push_back(go->name()); },
        [this, go] { log.push_back("end " + go->name()); });
  }
  Frame();
  log.clear();
  engine::Object::Destroy(deferred);  // gone at the end of the next frame
  engine::Object::DestroyImmediate(immediate);
  Frame();
  Frame();
  AdvanceTo(2.0);
  // The deferred object still exists during the next frame's tick and reports once more. The
  // immediate one is gone before that tick and reports nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"deferred"}));
  EXPECT_EQ(Curve::nowCurveCount(), 0);
}

TEST_F(CurveTest, CallbacksMayRestartTheirOwnTween) {
  // A value callback that replaces itself while it runs.
  std::string tag(64, 'x');  // big enough that the callback lives on the heap
  bool restarted = false;
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, [this, tag, &restarted](float) {
    if (!restarted) {
      restarted = true;
      Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 5.0f, Record("again"));
    }
    // Reads a capture after the restart has replaced this tween. The running callback must stay
    // alive until it returns, or tag would already be destroyed here.
    log.push_back(tag.substr(0, 1));
  });
  Frame();
  // The replacement waits for the next tick, so only the running callback has logged.
  EXPECT_EQ(log, (std::vector<std::string>{"x"}));
  Frame();
  EXPECT_EQ(log.back(), "again=0.000000");

  // An end callback that starts the same id again: straight into the table.
  int ends = 0;
  // The function captures itself by reference to pass itself on, so it must live as long as the
  // tweens that call it.
  std::function<void()> onEnd = [&] {
    if (++ends < 3) Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 0.25f, nullptr, onEnd);
    // After the first two ends the id is active again before the callback returns. The third end
    // starts nothing, so the id must be inactive by then.
    EXPECT_EQ(Curve::IsActive(2), ends < 3);
  };
  Curve::StartCurve(2, T::Linear, 0.0f, 1.0f, 0.25f, nullptr, onEnd);
  Frame();  // starts playing
  Frame();  // ends, restarts
  EXPECT_EQ(ends, 1);
  Frame();
  Frame();
  EXPECT_EQ(ends, 2);
  Frame();
  Frame();
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(Curve::IsActive(2));
}

TEST_F(CurveTest, ARecordRecycledByAnEndCallbackIsNotEndedAsTheTweenItServedBefore) {
  // Use up the spare records so that the next records given back are the next ones taken.
  int spare = CurvePool::GetCount();
  for (int i = 0; i < spare; ++i) Curve::StartCurve(T::Linear, 0.0f, 1.0f, 100.0f, nullptr);
  ASSERT_EQ(CurvePool::GetCount(), 0);
  std::int64_t x = Curve::GenerInstanceID(), y = Curve::GenerInstanceID();
  std::int64_t w = Curve::GenerInstanceID();
  // x is started before y, so its end callback runs while the end of y is still pending.
  Curve::StartCurve(x, T::Linear, 0.0f, 1.0f, 0.25f, nullptr, [&] {
    Curve::RemoverCurve(y);  // y finished too and waits for its end; its record goes back
    Curve::StartCurve(w, T::Linear, 0.0f, 1.0f, 1.0f, Record("w"), RecordEnd("w"));
  });
  Curve::StartCurve(y, T::Linear, 0.0f, 1.0f, 0.25f, nullptr, RecordEnd("y"));
  Frame();
  Frame();  // x and y finish
  // An entry here would mean that the pending end of y was run on the record after w had taken it,
  // giving "end w" before w had played at all.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Curve::IsActive(w));
  // w starts at 0.5, begins play at 0.75 and ends at 1.75.
  AdvanceTo(2.0);
  EXPECT_EQ(log.back(), "end w");
  EXPECT_EQ(std::count(log.begin(), log.end(), "end y"), 0);
}

TEST_F(CurveTest, VectorAndColourTweensBlendEveryComponentClamped) {
  engine::Vector3 v;
  engine::Color c;
  Curve::StartCurve(100, T::Linear, engine::Vector3(0, 0, 0), engine::Vector3(4, 8, -4), 1.0f,
                    [&](engine::Vector3 x) { v = x; });
  Curve::StartCurve(T::BackOut, engine::Color(0, 0, 0, 0), engine::Color(1, 0.5f, 0, 1), 1.0f,
                    [&](engine::Color x) { c = x; });
  Frame();
  AdvanceTo(0.5);
  // A quarter of the way: 8 * 0.25 = 2 for y and -4 * 0.25 = -1 for z.
  EXPECT_FLOAT_EQ(v.y, 2.0f);
  EXPECT_FLOAT_EQ(v.z, -1.0f);
  AdvanceTo(1.0);
  EXPECT_FLOAT_EQ(c.r, 1.0f);  // BackOut overshoots here; the value stays at the end
  EXPECT_FLOAT_EQ(c.g, 0.5f);
}

TEST_F(CurveTest, NamedCurvesComeFromTheLoaderAndAreReusedFromTheirQueue) {
  std::vector<std::string> asked;
  CurvePool::loader = [&](std::string_view path) -> std::shared_ptr<TimebasedCurveInfo> {
    asked.emplace_back(path);
    // One path has a curve. A null result for another makes the start report an error and drop the
    // tween.
    if (path != "Curves/Curver2") return nullptr;
    auto data = std::make_shared<TimebasedCurveInfo>();
    data->easeCurveType = T::QuadIn;
    return data;
  };
  float last = -1;
  Curve::StartCurve(1, "Curver2", 0.0f, 1.0f, 1.0f, [&](float v) { last = v; });
  Curve::StartCurve(2, "Missing", 0.0f, 1.0f, 1.0f, Record("missing"), RecordEnd("missing"));
  EXPECT_EQ(world.errors, (std::vector<std::string>{"There is no Missing"}));
  Frame();
  EXPECT_FALSE(Curve::IsActive(2));  // dropped without callbacks
  AdvanceTo(0.75);
  // Half of the duration has been played, and QuadIn squares it: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(last, 0.25f);
  AdvanceTo(1.25);
  // Tween 1 has ended and its curve data is back in the pool. The next start by that name takes it
  // from there, so the loader is not asked a third time.
  EXPECT_EQ(CurvePool::GetTimebasedCurveInfoCount(), 1);
  Curve::StartCurve(3, "Curver2", 0.0f, 1.0f, 1.0f, nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"Curves/Curver2", "Curves/Missing"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(CurveTest, NamedCurvesComeFromThePackagedResourcesByDefault) {
  engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR);
  float last = -1;
  bool ended = false;
  Curve::StartCurve(
      1, "Curver2", 0.0f, 1.0f, 0.0f, [&](float v) { last = v; }, [&] { ended = true; });
  // The path is cleared before the first tick, so the asset has to be loaded during the start
  // itself.
  engine::Application::SetPackagedAssetsPath({});
  EXPECT_TRUE(world.errors.empty());
  Frame();
  AdvanceTo(1.0);  // a duration of 0 plays the asset's own length
  // By 1.0 the tween has played 0.75 s, so this holds only while the asset's own length is no more
  // than that.
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_TRUE(ended);
}

TEST_F(CurveTest, TweensHoldWhileTheClockStands) {
  float last = -1;
  Curve::StartCurve(1, T::Linear, 0.0f, 1.0f, 1.0f, [&](float v) { last = v; });
  AdvanceTo(0.5);
  engine::Time::SetTimeScale(0);
  // Steps by frames, as AdvanceTo waits for game time and would never return for a later time
  // while the scale is 0.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(last, 0.25f);
  engine::Time::SetTimeScale(1);
  Frame();
  EXPECT_FLOAT_EQ(last, 0.5f);
}

TEST_F(CurveTest, RecordsAndPlainCurveDataAreRecycled) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 5; ++i) Curve::StartCurve(T::QuadOut, 0.0f, 1.0f, 0.25f, nullptr);
    // One tick begins play and the next ends the tweens, which gives their records back before the
    // next round.
    Frame();
    Frame();
  }
  EXPECT_EQ(Curve::nowCurveCount(), 0);
  int spare = CurvePool::GetCount();
  int data = CurvePool::GetTimebasedCurveInfoCount();
  EXPECT_GE(spare, 5);
  EXPECT_GE(data, 5);
  std::vector<std::int64_t> ids;
  for (int i = 0; i < 5; ++i) {
    ids.push_back(Curve::GenerInstanceID());
    Curve::StartCurve(ids.back(), T::QuadOut, 0.0f, 1.0f, 0.25f, nullptr);
  }
  // Each start takes one record and one set of curve data from the pool instead of creating new
  // ones.
  EXPECT_EQ(CurvePool::GetCount(), spare - 5);
  EXPECT_EQ(CurvePool::GetTimebasedCurveInfoCount(), data - 5);
  // Outside a tick, cancelling a list of ids gives back records and curve data at once, with no
  // frame in between.
  Curve::RemoverCurve(ids);
  EXPECT_EQ(CurvePool::GetCount(), spare);
  EXPECT_EQ(CurvePool::GetTimebasedCurveInfoCount(), data);
  EXPECT_EQ(Curve::nowCurveCount(), 0);
}

}  // namespace
}  // namespace varnos
