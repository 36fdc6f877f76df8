/*
 * Checks float colours, byte colours and the conversions between them, then arithmetic,
 * interpolation and HSV. Float colours compare with a small tolerance, so results of rounded
 * arithmetic can be compared directly, while byte colours pin down exact rounding and saturation.
 * The two kinds convert into each other implicitly, which many of the checks rely on.
 */
#include "platform/base/Color.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/Color32.h"
#include "tests/support/base/MathTestSupport.h"

namespace engine {
namespace {

TEST(ColorTest, ToColor32ClampsScalesAndRounds) {
  struct Case {
    float in;
    int out;
  };
  // Each channel is clamped, scaled by 255 and rounded to nearest: 0.5 gives 127.5 and so 128,
  // 0.998 gives 254.49 and so 254, 0.999 gives 254.7 and so 255. NaN has to be handled on purpose,
  // because it passes through ordinary comparisons and has no defined integer value.
  for (Case c : {Case{0.0f, 0},
                 {1.0f, 255},
                 {0.5f, 128},
                 {0.2f, 51},
                 {0.998f, 254},
                 {0.999f, 255},
                 {127.0f / 255.0f, 127},
                 {-0.2f, 0},
                 {1.7f, 255},
                 {std::numeric_limits<float>::quiet_NaN(), 0}}) {
    Color32 c32 = Color(c.in, c.in, c.in, c.in);
    EXPECT_EQ(c32, Color32(c.out, c.out, c.out, c.out)) << c.in;
  }
  Color32 mixed = Color(1.0f, 0.0f, 0.5f, 0.25f);
  EXPECT_EQ(mixed, Color32(255, 0, 128, 64));
}

TEST(ColorTest, FromColor32AndBackIsLossless) {
  Color c = Color32(255, 51, 0, 128);
  EXPECT_EQ(c, Color(1.0f, 0.2f, 0.0f, 128.0f / 255.0f));
  // Runs through all 256 byte values, since a conversion that truncated could lose one step on
  // values whose quotient by 255 is not exact.
  for (int v = 0; v < 256; ++v) {
    auto b = static_cast<std::uint8_t>(v);
    Color32 back = Color(Color32(b, b, b, b));
    EXPECT_EQ(back, Color32(b, b, b, b)) << v;
  }
}

TEST(ColorTest, ConstructionAndConstants) {
  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_EQ(Color32(), Color32(0, 0, 0, 0));
  EXPECT_EQ(Color::gray(), Color::grey());
  EXPECT_EQ(Color::gray(), Color(0.5f, 0.5f, 0.5f, 1.0f));
  // This yellow is not pure red plus green, which is why the HSV table spells out Color(1, 1, 0)
  // for the hue of 1/6.
  EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
  EXPECT_EQ(Color32(Color::magenta()), Color32(255, 0, 255, 255));
  EXPECT_EQ(Color32(Color::cyan()), Color32(0, 255, 255, 255));
  EXPECT_EQ(Color::black().a, 1.0f);
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
  EXPECT_FLOAT_EQ(Color::green().grayscale(), 0.587f);
}

TEST(ColorTest, ArithmeticAndApproximateEquality) {
  Color a(0.1f, 0.2f, 0.3f, 0.4f), b(0.5f, 0.5f, 0.5f, 0.5f);
  EXPECT_EQ(a + b, Color(0.6f, 0.7f, 0.8f, 0.9f));
  EXPECT_EQ(b - a, Color(0.4f, 0.3f, 0.2f, 0.1f));
  EXPECT_EQ(a * b, Color(0.05f, 0.1f, 0.15f, 0.2f));
  EXPECT_EQ(a * 2.0f, Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(a / 2.0f, Color(0.05f, 0.1f, 0.15f, 0.2f));
  Color c = a;
  // Adding, subtracting, multiplying and dividing back may leave rounding errors, which the
  // tolerant equality absorbs.
  c += b;
  c -= b;
  c *= 3.0f;
  c /= 3.0f;
  EXPECT_EQ(c, a);
  // Brackets the tolerance: a difference of 5e-6 in one channel still counts as equal, 0.01 does
  // not.
  EXPECT_TRUE(a == Color(0.1f + 5e-6f, 0.2f, 0.3f, 0.4f));
  EXPECT_TRUE(a != Color(0.1f, 0.2f, 0.3f, 0.41f));
}

TEST(ColorTest, Interpolation) {
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
  // Neither the factor nor the result is limited here, so alpha goes from 0 through 1 to 2.
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::gray(), 2.0f), Color(1, 1, 1, 2));
  Color32 from(0, 100, 200, 255), to(255, 200, 0, 255);
  // Byte interpolation truncates: halfway from 0 to 255 is 127.5 and gives 127, whereas converting
  // the float 0.5 gives 128.
  EXPECT_EQ(Color32::Lerp(from, to, 0.5f), Color32(127, 150, 100, 255));
  EXPECT_EQ(Color32::Lerp(from, to, 2.0f), to);
  EXPECT_EQ(Color32::Lerp(from, to, -1.0f), from);
  // Unclamped results outside the byte range saturate.
  EXPECT_EQ(Color32::LerpUnclamped(from, to, 2.0f), Color32(255, 255, 0, 255));
  // Red would be -255 and blue 400, so they stop at 0 and 255; green lands on 0 exactly.
  EXPECT_EQ(Color32::LerpUnclamped(from, to, -1.0f), Color32(0, 0, 255, 255));
}

TEST(ColorTest, HsvConversionsBothWays) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of the full circle. For (1, 0, 0.5) red is the largest channel and (0 - 0.5)
  // / 6 is negative, so one turn is added to give 11/12. Greys have no hue, and black no
  // saturation either; both are reported as 0.
  for (Case c : {Case{Color::red(), 0.0f, 1.0f, 1.0f},
                 {Color(1, 1, 0), 1.0f / 6.0f, 1.0f, 1.0f},
                 {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
                 {Color::cyan(), 0.5f, 1.0f, 1.0f},
                 {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
                 {Color::magenta(), 5.0f / 6.0f, 1.0f, 1.0f},
                 {Color(1, 0, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
                 {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
                 {Color::gray(), 0.0f, 0.0f, 0.5f},
                 {Color::black(), 0.0f, 0.0f, 0.0f}}) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << ::testing::PrintToString(c.rgb);
    EXPECT_NEAR(s, c.s, 1e-6f) << ::testing::PrintToString(c.rgb);
    EXPECT_NEAR(v, c.v, 1e-6f) << ::testing::PrintToString(c.rgb);
    // The way back starts from the table's values, not the computed ones, so an error in one
    // direction cannot hide one in the other.
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.h << " " << c.s << " " << c.v;
  }
  // Hue wraps around.
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
  // A hue of -1/3 wraps to 2/3, which is blue.
  EXPECT_EQ(Color::HSVToRGB(-1.0f / 3.0f, 1.0f, 1.0f), Color::blue());
  EXPECT_EQ(Color::HSVToRGB(std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f), Color::red());
}

}  // namespace
}  // namespace engine
