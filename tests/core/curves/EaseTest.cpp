/*
 * Checks the easing curves of Ease, which map a time fraction to a progress fraction. Most tests
 * go from an Ease::Type value through TypeToFunction to a callable and compare its result at
 * chosen times. Others call the parameterised families directly and tie them to the fixed forms
 * that the lookup returns. The loops cast plain integers to the enum, so they rely on its values
 * running from 0 to kTypeCount - 1 without gaps.
 */
#include "core/curves/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace varnos {
namespace {

using T = Ease::Type;

float At(T type, float t) { return Ease::TypeToFunction(type)(t); }

TEST(EaseTest, EveryTypeIsExactlyZeroAtTheStartAndOneAtTheEnd) {
  for (int i = 0; i < Ease::kTypeCount; ++i) {
    auto type = static_cast<T>(i);
    // Exact equality is deliberate at both ends. An exponential does not get there by itself:
    // 2^-10 is about 0.00098, not 0.
    EXPECT_EQ(At(type, 0.0f), 0.0f) << engine::EnumName(type);
    EXPECT_EQ(At(type, 1.0f), 1.0f) << engine::EnumName(type);
  }
}

TEST(EaseTest, ValuesAtSamplePoints) {
  // The combined curves are two half-size copies run at double speed. QuadInOut at 0.25 is half of
  // QuadIn(0.5), 0.125; QuadOutIn at 0.75 is 0.5 plus half of QuadIn(0.5), 0.625. For BounceOut at
  // 9/11 the offset 0.935 with amplitude 2 gives 1 - 2 * (1 - 0.935) = 0.87.
  struct Case {
    T type;
    float t;
    float expected;
  } cases[] = {
      {T::Linear, 0.37f, 0.37f},
      {T::QuadIn, 0.5f, 0.25f},
      {T::QuadOut, 0.5f, 0.75f},
      {T::QuadInOut, 0.25f, 0.125f},
      {T::QuadInOut, 0.75f, 0.875f},
      {T::QuadOutIn, 0.25f, 0.375f},
      {T::QuadOutIn, 0.75f, 0.625f},
      {T::CubicOut, 0.5f, 0.875f},
      {T::CubicOutIn, 0.25f, 0.4375f},
      {T::QuartInOut, 0.75f, 0.96875f},
      {T::QuartOutIn, 0.25f, 0.46875f},
      {T::QuintOutIn, 0.75f, 0.515625f},
      {T::SineOut, 1.0f / 3.0f, 0.5f},
      {T::SineInOut, 0.5f, 0.5f},
      {T::SineOutIn, 0.75f, 0.6464466f},
      {T::ExpoIn, 0.5f, 0.030250f},
      {T::ExpoOut, 0.5f, 0.969719f},
      {T::ExpoInOut, 0.25f, 0.010625f},
      {T::ExpoInOut, 0.75f, 0.9892969f},
      {T::CircInOut, 0.25f, 0.0669873f},
      // Elastic: amplitude 0.1 is below the height, so the height and a quarter-period shift
      // apply.
      {T::ElasticOut, 0.3f, 0.875f},
      {T::ElasticOut, 0.33f, 1.0821407f},
      {T::ElasticIn, 0.7f, 0.125f},
      {T::ElasticIn, 0.41f, 0.0051750f},
      {T::ElasticInOut, 0.3f, 0.03125f},
      {T::ElasticInOut, 0.7f, 0.96875f},
      {T::ElasticOutIn, 0.3f, 0.4921875f},
      {T::ElasticOutIn, 0.7f, 0.5078125f},
      {T::BackOut, 0.8f, 1.056f},
      {T::BackIn, 0.3f, -0.099f},
      {T::BackInOut, 0.25f, -0.13125f},
      {T::BackOutIn, 0.25f, 0.5625f},
      // Bounce: factor 7.565 and offsets 0.5, 0.935 and 0.98435 with amplitude 2.
      {T::BounceOut, 6.0f / 11.0f, 0.0f},
      {T::BounceOut, 0.2f, 0.3026f},
      {T::BounceOut, 0.5f, 0.0312603f},
      {T::BounceOut, 9.0f / 11.0f, 0.87f},
      {T::BounceIn, 0.3f, 0.6386306f},
      {T::BounceInOut, 0.3f, 0.3399471f},
      {T::BounceInOut, 0.8f, 0.5225074f},
      {T::BounceOutIn, 0.3f, -0.4549851f},
      {T::BounceOutIn, 0.8f, 1.1798942f},
      {T::Smooth, 0.5f, 0.5f},
      {T::Fade, 0.25f, 0.103516f},
      {T::Spring, 0.5f, 1.0510158f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(At(c.type, c.t), c.expected, 1e-5f) << engine::EnumName(c.type) << " at " << c.t;
}

TEST(EaseTest, ClampingCurvesHoldOutsideTheUnitRangeWhileLinearPassesThrough) {
  for (T type : {T::Smooth, T::Fade, T::Spring}) {
    EXPECT_EQ(At(type, -0.5f), 0.0f) << engine::EnumName(type);
    EXPECT_EQ(At(type, 1.5f), 1.0f) << engine::EnumName(type);
  }
  // Linear extrapolates, so a caller that needs a result within 0 to 1 has to limit t first.
  EXPECT_EQ(At(T::Linear, -0.5f), -0.5f);
  EXPECT_EQ(At(T::Linear, 1.5f), 1.5f);
}

TEST(EaseTest, ElasticOutOscillatesTwentyTimesInsideItsEnvelope) {
  int crossings = 0;
  float previous = At(T::ElasticOut, 0.001f) - 1.0f;
  // Sampling stops short of t = 1, where the curve equals its end value exactly. With a period of
  // 0.05 there are about 50 samples per oscillation, enough to see both crossings.
  for (int i = 2; i < 1000; ++i) {
    float t = i / 1000.0f;
    float d = At(T::ElasticOut, t) - 1.0f;
    EXPECT_LE(std::fabs(d), std::exp2(-10.0f * t) + 1e-6f) << t;
    // An exact zero counts as not negative, so a crossing that lands on a sample is counted once,
    // not twice.
    if ((d < 0) != (previous < 0)) ++crossings;
    previous = d;
  }
  // Two crossings of the end value per period.
  EXPECT_NEAR(crossings, 40, 1);
}

TEST(EaseTest, ParameterisedFamiliesMatchTheirFixedForms) {
  for (float t : {0.1f, 0.45f, 0.8f}) {
    // The fixed forms use overshoot 2, bounce amplitude 2, and elastic amplitude 0.1 with period
    // 0.05. Changing one of these defaults breaks the exact match here and the sample table as
    // well.
    EXPECT_EQ(Ease::BackIn(t, 2.0f), Ease::BackIn_Simple(t));
    EXPECT_EQ(Ease::BounceOutIn(t, 2.0f), Ease::BounceOutIn_Simple(t));
    EXPECT_EQ(Ease::ElasticInOut(t, 0.1f, 0.05f), Ease::ElasticInOut_Simple(t));
  }
  // The in-out back curve multiplies its overshoot by 1.55: s = 2 gives the factors 4.1 and 3.1.
  float u = 0.5f;
  // u is t = 0.25 doubled, the local time of the first half. The result is 0.125 * (2.05 - 3.1) =
  // -0.13125, the same as the BackInOut row in the sample table.
  EXPECT_NEAR(Ease::BackInOut(0.25f, 2.0f), 0.5f * u * u * (4.1f * u - 3.1f), 1e-6f);
  // A large amplitude keeps its size; the curve still ends at its end values.
  EXPECT_EQ(Ease::ElasticOut(1.0f, 3.0f, 0.3f), 1.0f);
  EXPECT_EQ(Ease::ElasticIn(0.0f, 3.0f, 0.3f), 0.0f);
  EXPECT_TRUE(std::isfinite(Ease::ElasticOut(0.5f, 3.0f, 0.3f)));
}

TEST(EaseTest, TypeToFunctionGivesTheSameCallablesEveryTime) {
  std::vector<Ease::easeCallback> first;
  for (int i = 0; i < Ease::kTypeCount; ++i)
    first.push_back(Ease::TypeToFunction(static_cast<T>(i)));
  for (int i = 0; i < Ease::kTypeCount; ++i)
    EXPECT_EQ(Ease::TypeToFunction(static_cast<T>(i)), first[i]);
  // Callbacks take only t, so a curve with extra parameters is represented by its _Simple form,
  // while QuadIn is handed out directly.
  EXPECT_EQ(first[static_cast<int>(T::BackOut)], &Ease::BackOut_Simple);
  EXPECT_EQ(first[static_cast<int>(T::QuadIn)], &Ease::QuadIn);
}

TEST(EaseTest, AValueOutsideTheEnumerationIsLoggedAndRunsLinearly) {
  engine::Log::SetStderr(false);
  std::vector<std::string> errors;
  auto token =
      engine::Log::AddCallback([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
      });
  // 44 is one past the last member and -1 is one before the first. Each lookup logs its own error,
  // which makes two.
  EXPECT_EQ(Ease::TypeToFunction(static_cast<T>(44))(0.3f), 0.3f);
  EXPECT_EQ(Ease::TypeToFunction(static_cast<T>(-1))(0.6f), 0.6f);
  // The callback holds a reference to errors, so it must be removed before that vector goes out of
  // scope.
  engine::Log::RemoveCallback(token);
  EXPECT_EQ(errors.size(), 2u);
}

TEST(EaseTest, PunchAndLerp) {
  EXPECT_EQ(Ease::Punch(2.0f, 0.0f), 0.0f);
  EXPECT_EQ(Ease::Punch(2.0f, 1.0f), 0.0f);
  // At 0.1 the decay 2^-1 halves the amplitude: 0.5 * sin(60 degrees) = 0.4330127.
  EXPECT_NEAR(Ease::Punch(1.0f, 0.1f), 0.4330127f, 1e-5f);
  // Not clamped: 2 + (4 - 2) * 1.5 = 5.
  EXPECT_FLOAT_EQ(Ease::Lerp(2.0f, 4.0f, 1.5f), 5.0f);
  engine::Rect r = Ease::Lerp(engine::Rect(0, 0, 2, 2), engine::Rect(2, 4, 4, 6), 0.5f);
  EXPECT_FLOAT_EQ(r.x, 1.0f);
  EXPECT_FLOAT_EQ(r.height, 4.0f);
  engine::Color c = Ease::Lerp(engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 0.25f);
  EXPECT_FLOAT_EQ(c.a, 0.25f);
}

// Inserting a member in the middle would shift the numbers after it; one placed before ElasticIn
// would make that 30.
TEST(EaseTest, TypeValuesAreStable) {
  EXPECT_EQ(static_cast<int>(T::Linear), 0);
  EXPECT_EQ(static_cast<int>(T::ElasticIn), 29);
  EXPECT_EQ(static_cast<int>(T::BounceOutIn), 40);
  EXPECT_EQ(static_cast<int>(T::Spring), 43);
  EXPECT_EQ(engine::EnumParse<T>("Fade"), T::Fade);
  EXPECT_EQ(engine::EnumInfoOf<T>().members().size(), 44u);
}

}  // namespace
}  // namespace varnos
