/*
 * Checks the values an AnimationCurve gives between, on and beyond its keys, and how keys get into
 * it. Between two keys the curve is a cubic Hermite segment over s, the share of the span that has
 * passed; before the first key and after the last one the end value holds. Keys arrive through the
 * constructor, AddKey or reflection, and only the last can bring them in unsorted.
 */
#include "platform/objects/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, LinearCurveFollowsItsLineAndHoldsItsEnds) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  struct Case {
    float t, expected;
  } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f},
               {0.9f, 0.9f},  {1.0f, 1.0f}, {3.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(line.Evaluate(c.t), c.expected, 1e-6f) << c.t;

  // Falls from 10 at time 2 to 0 at time 4, so time 3 gives 5.
  AnimationCurve down = AnimationCurve::Linear(2, 10, 4, 0);
  EXPECT_NEAR(down.Evaluate(3), 5.0f, 1e-5f);
  EXPECT_FLOAT_EQ(down.Evaluate(0), 10.0f);
  EXPECT_FLOAT_EQ(down.Evaluate(9), 0.0f);
}

TEST(AnimationCurveTest, HermiteSegmentUsesValuesAndTangentsScaledByTheSpan) {
  // Flat ends: the smoothstep shape 3s^2 - 2s^3.
  AnimationCurve flat({Keyframe(0, 0, 0, 0), Keyframe(2, 4, 0, 0)});
  // s = 0.5 / 2 = 0.25, so the shape is 0.1875 - 0.03125 = 0.15625, times the end value 4 = 0.625.
  EXPECT_NEAR(flat.Evaluate(0.5f), 4 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
  EXPECT_NEAR(flat.Evaluate(1.0f), 2.0f, 1e-5f);
  // Tangents count per unit of time: an outgoing slope of 1 over a span of 2 rises above the
  // flat curve early on.
  AnimationCurve sloped({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 0, 0)});
  float s = 0.25f, span = 2.0f;
  // The tangent's weight is 0.015625 - 0.125 + 0.25 = 0.140625; times the span of 2 it gives
  // 0.28125.
  EXPECT_NEAR(sloped.Evaluate(0.5f), (s * s * s - 2 * s * s + s) * span * 1.0f, 1e-5f);
  // Three keys: the middle one is hit exactly.
  AnimationCurve three({Keyframe(0, 0), Keyframe(1, 5), Keyframe(2, 1)});
  EXPECT_FLOAT_EQ(three.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
  float inf = std::numeric_limits<float>::infinity();
  // The left value holds until the next key's exact time. Put into the cubic, an infinite tangent
  // would give no finite value.
  AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0)});
  EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurveTest, DataInAnyOrderOrWithBadNumbersEvaluatesSafely) {
  AnimationCurve empty;
  EXPECT_FLOAT_EQ(empty.Evaluate(0.5f), 0.0f);

  // As read from data: unsorted, with a key whose time is not a number.
  AnimationCurve data;
  struct Setter : Fields {
    void Visit(std::string_view name, const FieldRef& f) override {
      if (name != "keys") return;
      // The pointer is untyped; the cast relies on "keys" being a vector of Keyframe. Writing
      // through it bypasses the ordering done by AddKey.
      auto& keys = *static_cast<std::vector<Keyframe>*>(f.ptr);
      keys = {Keyframe(1, 1, 1, 1), Keyframe(std::nanf(""), 99), Keyframe(0, 0, 1, 1)};
    }
  } setter;
  data.Reflect(setter);
  // The key without a valid time must drop out with its value 99, leaving the line from (0, 0) to
  // (1, 1).
  EXPECT_NEAR(data.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(data.Evaluate(-2.0f), 0.0f);
  EXPECT_FLOAT_EQ(data.Evaluate(2.0f), 1.0f);
  EXPECT_FLOAT_EQ(data.Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
  AnimationCurve c;
  // The result is the index the key gets at insertion: time 0 goes in front of time 1, and 0.5
  // between them. A taken or invalid time gives -1 and adds nothing.
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(0.5f, 5), 1);
  EXPECT_EQ(c.AddKey(0.5f, 7), -1);
  EXPECT_EQ(c.AddKey(std::nanf(""), 1), -1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.keys()[2].value, 10.0f);
}

TEST(AnimationCurveTest, ReflectsItsKeysWithTheirFourNumbers) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
  auto fields = CollectFields(c);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].name, "keys");
  EXPECT_EQ(fields[0].ref.kind, FieldKind::List);
  Keyframe k(1, 2, 3, 4);
  auto keyFields = CollectFields(k);
  ASSERT_EQ(keyFields.size(), 4u);
  EXPECT_EQ(keyFields[0].name, "time");
  EXPECT_EQ(keyFields[3].name, "outTangent");
  EXPECT_EQ(FieldToString(fields[0].ref),
            "[{time: 0, value: 0, inTangent: 0, outTangent: 1}, "
            "{time: 1, value: 1, inTangent: 1, outTangent: 0}]");
}

}  // namespace
}  // namespace engine
