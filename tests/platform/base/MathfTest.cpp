/*
 * Fixes the numeric behaviour of the float and int helpers, above all at the edges: ties, negative
 * input, overflow, empty ranges and NaN. Most tests compare against worked values. The SmoothDamp
 * tests instead run the function step by step, feeding back the value and the velocity it updates
 * through a reference, and check properties that must hold along the way.
 */
#include "platform/base/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, Constants) {
  EXPECT_FLOAT_EQ(Mathf::PI, static_cast<float>(std::acos(-1.0)));
  EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
  EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
  EXPECT_GT(Mathf::Epsilon, 0.0f);
  // Epsilon is the smallest positive float, a denormal, so halving it underflows to zero. Flushing
  // denormals to zero would break this.
  EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
  EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
  EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0.0f);
}

TEST(MathfTest, RoundsHalvesToEven) {
  struct Case {
    float in;
    float out;
  };
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A negative zero result also
  // passes, since it compares equal to 0.
  for (Case c : {Case{0.5f, 0.0f},
                 {1.5f, 2.0f},
                 {2.5f, 2.0f},
                 {3.5f, 4.0f},
                 {-0.5f, 0.0f},
                 {-1.5f, -2.0f},
                 {-2.5f, -2.0f},
                 {0.49f, 0.0f},
                 {0.51f, 1.0f},
                 {-0.51f, -1.0f},
                 {2.0f, 2.0f},
                 {-7.0f, -7.0f},
                 {1e-30f, 0.0f},
                 {-1e-30f, 0.0f}}) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
}

TEST(MathfTest, IntConversionsFloorCeilAndSaturate) {
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
  // 3e9 is beyond INT_MAX, and a plain cast would be undefined. The conversions saturate instead,
  // and NaN becomes 0.
  EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeValues) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat takes off whole lengths rounded down, so -0.5 with length 2 gives -0.5 + 2 = 1.5.
  // PingPong folds over twice the length: -0.5 wraps to 3.5, which is 1.5 past the turning point,
  // giving 2 - 1.5 = 0.5.
  for (Case c : {Case{0.0f, 2.0f, 0.0f, 0.0f},
                 {1.0f, 2.0f, 1.0f, 1.0f},
                 {2.0f, 2.0f, 0.0f, 2.0f},
                 {3.0f, 2.0f, 1.0f, 1.0f},
                 {4.0f, 2.0f, 0.0f, 0.0f},
                 {5.5f, 2.0f, 1.5f, 1.5f},
                 {-0.5f, 2.0f, 1.5f, 0.5f},
                 {-1.0f, 2.0f, 1.0f, 1.0f},
                 {-2.0f, 2.0f, 0.0f, 2.0f},
                 {-3.0f, 2.0f, 1.0f, 1.0f},
                 {7.5f, 2.5f, 0.0f, 2.5f}}) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " " << c.length;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " " << c.length;
  }
  // Results stay inside [0, length] even where t / length rounds.
  float r = Mathf::Repeat(-1e-8f, 360.0f);
  EXPECT_GE(r, 0.0f);
  // The upper bound is inclusive because 360 - 1e-8 rounds to 360 in a float.
  EXPECT_LE(r, 360.0f);
}

TEST(MathfTest, AnglesTakeTheShortWayRound) {
  struct Case {
    float current, target, delta;
  };
  // The difference is wrapped into the range above -180 up to and including 180. From 10 to 350 is
  // 340, which becomes -20; an exact half turn comes out as +180 from either direction.
  for (Case c : {Case{0, 90, 90},
                 {0, 270, -90},
                 {350, 10, 20},
                 {10, 350, -20},
                 {0, 180, 180},
                 {0, -180, 180},
                 {1080, 90, 90},
                 {-90, 90, 180}}) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta)
        << c.current << " -> " << c.target;
  }
  // The result is not wrapped: 350 + 20 * 0.5 = 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(0, 90, 2.0f), 90.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f);
  // The step of 30 exceeds the 20 degrees left, so the target is returned as given: 10 rather than
  // 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f);
}

TEST(MathfTest, InterpolationAndClamping) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, -1.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 2.0f), 30.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  // A reversed range works as well: (15 - 20) / (10 - 20) = 0.5. An empty range, as in 5 to 5
  // below, gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 15), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 40), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // The curve is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625, scaled by 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 3.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 30), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, -5, 3), 2.0f);

  EXPECT_EQ(Mathf::Clamp(15, 0, 10), 10);
  EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
  EXPECT_FLOAT_EQ(Mathf::Clamp(0.5f, 0.0f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Mathf::Min({3, 1, 2}), 1);
  EXPECT_EQ(Mathf::Max({3, 1, 2}), 3);
  EXPECT_FLOAT_EQ(Mathf::Max({1.5f, -2.0f, 7.25f}), 7.25f);
  EXPECT_FLOAT_EQ(Mathf::Min({1.5f, -2.0f, 7.25f}), -2.0f);
  // An empty list yields 0. The element type is spelled out because empty braces give nothing to
  // deduce it from.
  EXPECT_FLOAT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
  EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
  // INT_MIN has no positive counterpart in an int, so the result saturates.
  EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
  EXPECT_EQ(Mathf::Abs(-4), 4);
}

TEST(MathfTest, ApproximatelyAndSign) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  // The tolerance grows with the operands: a gap of 0.5 passes at one million, while 0.00001 fails
  // at 1. Near zero a tiny absolute tolerance remains, above Epsilon and below 1e-30.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::Log10(1000.0f), 3.0f);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  for (float target : {10.0f, -10.0f}) {
    float value = 0.0f, velocity = 0.0f;
    for (int i = 0; i < 300; ++i) {
      float next = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
      EXPECT_LE(std::fabs(target - next), std::fabs(target - value)) << i;
      // Multiplying by the target makes one check serve both signs: for -10, overshooting to -11
      // would give 110 > 100.
      EXPECT_LE(next * target, target * target) << "passed the target at step " << i;
      value = next;
    }
    EXPECT_NEAR(value, target, 1e-3f);
  }
}

TEST(MathfTest, SmoothDampStopsOnTargetInsteadOfPassingIt) {
  // A large velocity towards the target would carry it past; it stops on the target at rest.
  float velocity = 100.0f;
  // The velocity is both input and output, so it has to be reset before the next scenario.
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
  // Already on the target with no time passing: the velocity stays a number.
  velocity = 0.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
  const float maxSpeed = 5.0f, dt = 0.1f;
  float value = 0.0f, velocity = 0.0f, lastStep = 0.0f;
  for (int i = 0; i < 100; ++i) {
    float next = Mathf::SmoothDamp(value, 100.0f, velocity, 1.0f, maxSpeed, dt);
    lastStep = next - value;
    // The cap allows 5 * 0.1 = 0.5 per step; the factor leaves room for float rounding.
    EXPECT_LE(lastStep, maxSpeed * dt * 1.001f) << i;
    value = next;
  }
  // After a while it travels at close to the cap.
  EXPECT_GT(lastStep, maxSpeed * dt * 0.95f);
}

TEST(MathfTest, PowersOfTwo) {
  struct Case {
    int in;
    bool isPower;
    int next, closest;
  };
  // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8. Zero and negative input give 1.
  // Above 1 << 30 the next power does not fit in an int, so the result stays at 1 << 30.
  for (Case c : {Case{0, false, 1, 1},
                 {1, true, 1, 1},
                 {2, true, 2, 2},
                 {3, false, 4, 4},
                 {5, false, 8, 4},
                 {6, false, 8, 8},
                 {700, false, 1024, 512},
                 {1000, false, 1024, 1024},
                 {1024, true, 1024, 1024},
                 {-4, false, 1, 1},
                 {1 << 30, true, 1 << 30, 1 << 30},
                 {(1 << 30) + 1, false, 1 << 30, 1 << 30}}) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
  }
}

TEST(MathfTest, GammaCurvesAreSrgbAndInverse) {
  EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::GammaToLinearSpace(1.0f), 1.0f);
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
  // Dark values use the straight segment of the sRGB curve, a division by 12.92, while 0.5 above
  // lies on the power segment.
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.02f), 0.02f / 12.92f, 1e-7f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
  // The samples fall on both segments, and 2.0 shows that values above 1 are not clamped. The
  // tolerance scales with the value.
  for (float v : {0.001f, 0.04f, 0.1f, 0.5f, 0.9f, 1.0f, 2.0f})
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f * v) << v;
}

}  // namespace
}  // namespace engine
