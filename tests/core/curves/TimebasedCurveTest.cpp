/*
 * Checks curves that advance with game time and the data objects that describe them. A test fills
 * a TimebasedCurveInfo, hands its address to a TimebasedCurve, calls Start, moves the engine clock
 * by stepping a World, and reads the shaped fraction from Step. The order matters, since stepping
 * a curve that was never started only warns and returns its start value. The remaining tests cover
 * wrapping of seconds, sampling between two values, and the reflected fields of the data types.
 */
#include "core/curves/TimebasedCurve.h"

#include <gtest/gtest.h>

#include "core/curves/TimebasedCurveInfo.h"
#include "core/curves/ValueCurveInfo.h"
#include "platform/base/Log.h"
#include "platform/objects/Time.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos {
namespace {

using Wrap = TimebasedCurveInfo::WrapMode;

// gtest builds a new fixture for each test, so each one gets its own world and its own clock.
class TimebasedCurveTest : public ::testing::Test {
 protected:
  // Advances game time to the given second (in steps the frame cap allows).
  void AdvanceTo(double t) {
    // The 1e-9 slack absorbs rounding in the summed time, which could otherwise add a tiny extra
    // frame. Going from 0 to 0.75 takes three frames of 0.25. A target already passed returns at
    // once, because time cannot be moved back.
    while (engine::Time::timeAsDouble() + 1e-9 < t)
      world.Step(std::min(0.25, t - engine::Time::timeAsDouble()));
  }
  engine::testing::World world;
};

TEST(TimebasedCurvePlayTest, PlaysOnceLoopsAndPingPongs) {
  // Elapsed time is divided by the duration and then wrapped. Once holds at 1 after the end, so
  // 2.5 s of 2 s gives 1. Loop keeps the remainder, 3.75 giving 0.75. PingPong runs back on odd
  // passes, so 1.25 gives 0.75 and 2.25, on the way forward again, gives 0.25.
  struct Case {
    Wrap mode;
    float duration;
    std::vector<std::pair<double, float>> steps;  // game time, expected fraction before easing
    bool timeupAtEnd;
  } cases[] = {
      {Wrap::Once, 2.0f, {{0.5, 0.25f}, {1.0, 0.5f}, {2.5, 1.0f}, {3.0, 1.0f}}, true},
      {Wrap::Loop, 1.0f, {{0.5, 0.5f}, {1.25, 0.25f}, {3.75, 0.75f}}, false},
      {Wrap::PingPong, 1.0f, {{0.5, 0.5f}, {1.25, 0.75f}, {2.25, 0.25f}}, false},
  };
  for (const auto& c : cases) {
    engine::testing::World fresh;  // one at a time; game time starts at 0
    // Declared before the curve and so destroyed after it, which keeps the pointer given to
    // SetData valid for the curve's whole life.
    TimebasedCurveInfo data;
    data.wrapMode = c.mode;
    data.easeCurveType = Ease::Type::QuadIn;
    TimebasedCurve curve;
    curve.SetData(&data);
    curve.Start(true, c.duration);
    for (auto [t, fraction] : c.steps) {
      while (engine::Time::timeAsDouble() + 1e-9 < t)
        fresh.Step(std::min(0.25, t - engine::Time::timeAsDouble()));
      // The curve is stepped once per sample although several frames may have passed, so its
      // progress follows the clock and not the number of calls. Easing comes after wrapping: a
      // fraction of 0.5 is expected as QuadIn(0.5) = 0.25.
      EXPECT_NEAR(curve.Step(), Ease::QuadIn(fraction), 1e-5f)
          << engine::EnumName(c.mode) << " at " << t;
    }
    EXPECT_EQ(curve.IsTimeUp(), c.timeupAtEnd) << engine::EnumName(c.mode);
    EXPECT_EQ(curve.IsPlaying(), !c.timeupAtEnd);
  }
}

TEST_F(TimebasedCurveTest, ZeroDurationTakesTheDataLength) {
  TimebasedCurveInfo data;  // plain data: length 1, linear
  TimebasedCurve curve;
  curve.SetData(&data);
  // A duration of 0 means "use the length in the data", here 1 second.
  curve.Start(false, 0.0f);
  EXPECT_FLOAT_EQ(curve.duration(), 1.0f);
  AdvanceTo(0.75);
  EXPECT_NEAR(curve.Step(), 0.75f, 1e-6f);
  AdvanceTo(1.0);
  EXPECT_FLOAT_EQ(curve.Step(), 1.0f);
  EXPECT_TRUE(curve.IsTimeUp());
}

TEST_F(TimebasedCurveTest, BackwardsCurveRunsFromItsEndToZero) {
  TimebasedCurveInfo data;
  TimebasedCurve curve;
  curve.SetData(&data);
  curve.Inverse(true);
  EXPECT_LT(curve.speed(), 0.0f);
  // The direction is set before Start, so the run begins at 1 and a quarter of the second brings
  // it to 0.75.
  curve.Start(true, 1.0f);
  AdvanceTo(0.25);
  EXPECT_NEAR(curve.Step(), 0.75f, 1e-6f);
  AdvanceTo(1.25);
  EXPECT_FLOAT_EQ(curve.Step(), 0.0f);
  EXPECT_TRUE(curve.IsTimeUp());
  curve.Inverse(false);
  EXPECT_GT(curve.speed(), 0.0f);
}

TEST_F(TimebasedCurveTest, RestartWithoutRewindKeepsThePlayedTime) {
  TimebasedCurveInfo data;
  TimebasedCurve curve;
  curve.SetData(&data);
  curve.Start(true, 2.0f);
  AdvanceTo(0.5);
  curve.Step();
  // The 0.5 s already played are kept, so half a second later 1.0 of 2 s has passed and the
  // fraction is 0.5. The rewinding Start below drops them, and the same wait gives only 0.25.
  curve.Start(false, 2.0f);
  AdvanceTo(1.0);
  EXPECT_NEAR(curve.Step(), 0.5f, 1e-6f);
  curve.Start(true, 2.0f);
  AdvanceTo(1.5);
  EXPECT_NEAR(curve.Step(), 0.25f, 1e-6f);
}

TEST_F(TimebasedCurveTest, KeyframedCurveShapesWhenEasingIsOff) {
  TimebasedCurveInfo data;
  data.useEaseCurve = false;
  // A falling line from 1 to 0 tells the two shapes apart: at 0.25 it gives 0.75, where the
  // default linear easing would give 0.25.
  data.animationCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  TimebasedCurve curve;
  curve.SetData(&data);
  curve.Start(true, 1.0f);
  AdvanceTo(0.25);
  EXPECT_NEAR(curve.Step(), 0.75f, 1e-6f);
  // The default curve data is the straight line.
  TimebasedCurveInfo plain;
  EXPECT_NEAR(plain.animationCurve.Evaluate(0.4f), 0.4f, 1e-6f);
}

TEST_F(TimebasedCurveTest, SteppingACurveNeverStartedWarnsAndGivesItsStart) {
  TimebasedCurveInfo data;
  TimebasedCurve curve;
  curve.SetData(&data);
  std::vector<std::string> warnings;
  auto token =
      engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Warning) warnings.push_back(m);
      });
  EXPECT_EQ(curve.Step(), 0.0f);
  curve.Inverse(true);
  // The start value depends on the direction: 0 forwards, 1 backwards. Both calls warn, so the
  // warning is not limited to the first one.
  EXPECT_EQ(curve.Step(), 1.0f);
  engine::Log::RemoveCallback(token);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], "the curve didn't started, please call curve.Start() first");
}

TEST_F(TimebasedCurveTest, WrapSecondsAndBadLengths) {
  // A negative time counts by its magnitude and is not clamped to 0.
  EXPECT_FLOAT_EQ(TimebasedCurveInfo::WrapSeconds(-0.5f, 2.0f, Wrap::Once), 0.5f);
  EXPECT_FLOAT_EQ(TimebasedCurveInfo::WrapSeconds(3.0f, 2.0f, Wrap::Once), 2.0f);
  EXPECT_FLOAT_EQ(TimebasedCurveInfo::WrapSeconds(5.0f, 2.0f, Wrap::Loop), 1.0f);
  EXPECT_FLOAT_EQ(TimebasedCurveInfo::WrapSeconds(5.0f, 2.0f, Wrap::PingPong), 1.0f);
  // PingPong comes back from the far end: 2.5 s is 0.5 past the period of 2, which leaves 1.5.
  EXPECT_FLOAT_EQ(TimebasedCurveInfo::WrapSeconds(2.5f, 2.0f, Wrap::PingPong), 1.5f);
  // A zero or broken period from a bad asset gives the start, not a division by zero.
  EXPECT_EQ(TimebasedCurveInfo::WrapSeconds(5.0f, 0.0f, Wrap::Loop), 0.0f);
  // Comparing the call with itself fails only for NaN, which is unequal to itself. The ratio of
  // these arguments, 1e60, does not fit in a float.
  EXPECT_EQ(TimebasedCurveInfo::WrapSeconds(1e30f, 1e-30f, Wrap::PingPong),
            TimebasedCurveInfo::WrapSeconds(1e30f, 1e-30f, Wrap::PingPong));

  TimebasedCurveInfo bad;
  bad.wrapMode = Wrap::PingPong;
  bad.length = 0.0f;
  TimebasedCurve curve;
  curve.SetData(&bad);
  // Both the requested duration and the fallback length are zero here, so no usable period is
  // left. The range check below also fails on NaN, since comparisons with NaN are false.
  curve.Start(true, 0.0f);
  AdvanceTo(0.5);
  float f = curve.Step();
  EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
}

TEST(ValueCurveInfoTest, SamplesFromToAtZeroToFromAtOne) {
  // The arguments are from, to and shape. A sample is to + (from - to) * shape(f), so 0.25 gives 0
  // + 10 * 0.25 = 2.5.
  ValueCurveInfo linear(10.0f, 0.0f, Ease::Type::Linear);
  EXPECT_FLOAT_EQ(linear.Sample(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(linear.Sample(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(linear.Sample(1.0f), 10.0f);
  // Not clamped: the back curve overshoots past `from`.
  ValueCurveInfo back(10.0f, 0.0f, Ease::Type::BackOut);
  // BackOut at 0.8 is 1.056, which makes the sample about 10.56.
  EXPECT_GT(back.Sample(0.8f), 10.0f);

  // Passing a keyframed curve switches easing off. It ends at 0.5, so the last sample is 4 * 0.5 =
  // 2.
  ValueCurveInfo keyed(4.0f, 0.0f, engine::AnimationCurve::Linear(0, 0, 1, 0.5f));
  EXPECT_FALSE(keyed.useEaseCurve);
  EXPECT_FLOAT_EQ(keyed.Sample(1.0f), 2.0f);

  auto fields = engine::CollectFields(keyed);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[3].name, "easeCurveType");
  EXPECT_EQ(fields[4].name, "animationCurve");
}

TEST(TimebasedCurveInfoTest, DefaultsAndReflectedFields) {
  TimebasedCurveInfo info;
  EXPECT_EQ(info.wrapMode, Wrap::Once);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_TRUE(info.useEaseCurve);
  EXPECT_EQ(info.easeCurveType, Ease::Type::Linear);
  // Changed from its default so that the text read through reflection below must come from this
  // object's current value.
  info.easeCurveType = Ease::Type::BounceOut;
  auto fields = engine::CollectFields(info);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[0].name, "wrapMode");
  EXPECT_EQ(engine::FieldToString(fields[3].ref), "BounceOut");
}

}  // namespace
}  // namespace varnos
