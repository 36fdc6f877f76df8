/*
 * Checks the spring helpers and the rectangle constraint of WidgetMath against independently
 * computed results. The springs are compared with a plain loop or a closed formula over whole
 * milliseconds, the rectangles with a table of expected offsets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/WidgetMath.h"

namespace engine {
namespace {

// The springs against their step-by-step definition: one step per millisecond.
TEST(WidgetMathTest, SpringsStepOncePerMillisecond) {
  struct Case {
    float strength, dt;
  };
  for (Case c : {Case{20, 0.001f}, Case{20, 0.016f}, Case{13, 0.0335f}, Case{9, 0.5f},
                 Case{9, 2.0f}, Case{20, 0}, Case{20, 0.0005f}, Case{20, 0.0025f}}) {
    // Time is cut to one second and then rounded to whole milliseconds, so a dt of 2.0 gives 1000
    // steps and not 2000.
    int steps = static_cast<int>(std::nearbyint(std::min(c.dt, 1.0f) * 1000));
    float from = 0, to = 100;
    double x = from;
    for (int i = 0; i < steps; ++i) x += (to - x) * (c.strength * 0.001);
    EXPECT_NEAR(WidgetMath::SpringLerp(from, to, c.strength, c.dt), x, 1e-3)
        << c.strength << " " << c.dt;

    Vector3 v(10, -5, 0);
    double vx = 10, moved = 0;
    // Each millisecond keeps the fraction f of the velocity, so f to the power of steps is what
    // remains. The distance is the integral of that decay, (d - 1) / log(f), scaled by 0.06.
    double f = 1 - c.strength * 0.001;
    double d = std::pow(f, steps);
    moved = vx * ((d - 1) / std::log(f)) * 0.06;
    vx *= d;
    Vector3 step = WidgetMath::SpringDampen(v, c.strength, c.dt);
    EXPECT_NEAR(step.x, moved, 1e-3) << c.strength << " " << c.dt;
    EXPECT_NEAR(v.x, vx, 1e-4);
    EXPECT_NEAR(step.y, -moved / 2, 1e-3);
  }
  // 2.5 ms rounds to 2 steps, 0.5 ms to none (halves to even).
  EXPECT_FLOAT_EQ(WidgetMath::SpringLerp(20, 0.0005f), 0);
  EXPECT_NEAR(WidgetMath::SpringLerp(20, 0.0025f), 1 - 0.98f * 0.98f, 1e-6);
  Vector3 v(1, 0, 0);
  // At strength 0 the factor f is 1 and log(f) is 0, so the formula above would be 0 / 0. The
  // expected step is zero.
  EXPECT_EQ(WidgetMath::SpringDampen(v, 0, 0.1f), Vector3());
}

TEST(WidgetMathTest, ConstrainRectPerAxis) {
  struct Case {
    Vector2 minRect, maxRect;
    Vector2 expected;
  };
  const Vector2 minArea(0, 0), maxArea(100, 50);
  // A rectangle that fits is pushed inside; one larger than the area must cover it. In the last
  // case x spans -80 to 90, 170 wide against 100, so its right edge moves by 10 to reach 100,
  // while y already covers 0 to 50.
  const Case cases[] = {
      {{10, 10}, {20, 20}, {0, 0}},      {{-10, 10}, {20, 20}, {10, 0}},
      {{90, 45}, {110, 60}, {-10, -10}}, {{-50, -10}, {150, 60}, {0, 0}},
      {{10, -10}, {150, 60}, {-10, 0}},  {{-80, -10}, {90, 60}, {10, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WidgetMath::ConstrainRect(c.minRect, c.maxRect, minArea, maxArea), c.expected)
        << c.minRect.x << " " << c.maxRect.x;
}

}  // namespace
}  // namespace engine
