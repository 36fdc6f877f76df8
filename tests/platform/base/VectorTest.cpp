/*
 * Exercises the two-, three- and four-component vectors with small values whose results can be
 * worked out by hand. EXPECT_EQ on vectors goes through their own operator==, which accepts tiny
 * differences, so those checks are approximate. Where an exact zero matters, the tests compare a
 * float such as sqrMagnitude instead. The smoothing test is the one that carries state from step
 * to step, through a velocity passed in and updated by each call.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "tests/support/base/MathTestSupport.h"

namespace engine {
namespace {

using testing_support::VectorNear;

TEST(VectorTest, ArithmeticIsComponentWise) {
  Vector3 a(1, 2, 3), b(4, -5, 6);
  EXPECT_EQ(a + b, Vector3(5, -3, 9));
  EXPECT_EQ(a - b, Vector3(-3, 7, -3));
  EXPECT_EQ(a * b, Vector3(4, -10, 18));
  // Divides per component: 4/1, -5/2 and 6/3.
  EXPECT_EQ(b / a, Vector3(4, -2.5f, 2));
  EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
  EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
  EXPECT_EQ(a / 2.0f, Vector3(0.5f, 1, 1.5f));
  EXPECT_EQ(-a, Vector3(-1, -2, -3));
  Vector3 c = a;
  // The four steps cancel out: (1,2,3) becomes (5,-3,9), then (4,-5,6), then (8,-10,12), and
  // halving gives b again.
  c += b;
  c -= a;
  c *= 2.0f;
  c /= Vector3(2, 2, 2);
  EXPECT_EQ(c, b);
  Vector2 d(1, 2);
  d *= Vector2(3, 4);
  EXPECT_EQ(d, Vector2(3, 8));
  Vector4 e(1, 2, 3, 4);
  e -= Vector4::one();
  EXPECT_EQ(e * 2.0f, Vector4(0, 2, 4, 6));
}

TEST(VectorTest, EqualityToleratesTinyDifferences) {
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1 + 5e-6f, 2, 3));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1 + 2e-5f, 2, 3));
  EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.1f));
  // The tolerance applies to the distance between the vectors, not to each component. Both 8e-6
  // differences are below 1e-5 on their own, yet together they make 1.13e-5 and count as unequal.
  EXPECT_TRUE(Vector2(0, 0) == Vector2(7e-6f, 7e-6f));   // 9.8e-6 apart
  EXPECT_FALSE(Vector2(0, 0) == Vector2(8e-6f, 8e-6f));  // 1.13e-5 apart
  EXPECT_TRUE(Vector4(1, 1, 1, 1) == Vector4(1, 1, 1, 1 + 5e-6f));
}

TEST(VectorTest, IndexingReadsWritesAndRejectsBadIndices) {
  Vector3 v(1, 2, 3);
  // Indexing returns a reference into the vector, so this write shows up in z below.
  v[2] = 9;
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v.z, 9);
  const Vector4 w(1, 2, 3, 4);
  EXPECT_EQ(w[3], 4);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(v[-1], std::out_of_range);
  // The valid range depends on the size: 0 to 1 here, 0 to 2 for Vector3 and 0 to 3 for Vector4,
  // on const vectors as well.
  EXPECT_THROW(Vector2()[2], std::out_of_range);
  EXPECT_THROW(w[4], std::out_of_range);
}

TEST(VectorTest, MagnitudeAndNormalization) {
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).magnitude(), 7.0f);
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).sqrMagnitude(), 49.0f);
  EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).magnitude(), 2.0f);
  EXPECT_EQ(Vector3(0, 0, 5).normalized(), Vector3::forward());
  EXPECT_EQ(Vector2(3, 4).normalized(), Vector2(0.6f, 0.8f));
  // Too short to have a direction: zero, not a blown-up vector.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
  // Normalize works in place and must apply the same short-vector rule as normalized(). The
  // squared length is compared because (0, 5e-6) would already equal zero under the tolerant
  // operator==.
  Vector2 tiny(0, 5e-6f);
  tiny.Normalize();
  EXPECT_EQ(tiny.sqrMagnitude(), 0.0f);
  Vector4 v(0, 0, 0, -3);
  v.Normalize();
  EXPECT_EQ(v, Vector4(0, 0, 0, -1));
}

TEST(VectorTest, CrossProductFollowsLeftHandedAxes) {
  // Each pair taken in cyclic order gives the third axis, and swapping the operands flips the
  // sign, as the fourth check shows.
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
}

TEST(VectorTest, Angles) {
  struct Case {
    Vector3 from, to;
    float angle;
  };
  // The first element names its type so that the list's element type can be deduced; the others
  // may then be plain braces. The last case fixes the angle with a zero vector, which has no
  // direction, at 0.
  for (Case c : {Case{Vector3::right(), Vector3::up(), 90},
                 {Vector3::right(), Vector3::left(), 180},
                 {Vector3(1, 0, 0), Vector3(5, 0, 0), 0},
                 {Vector3(1, 1, 0), Vector3::right(), 45},
                 {Vector3::zero(), Vector3::up(), 0}}) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    // The arguments convert to Vector2 by dropping z. These cases have z = 0, so the same angle is
    // expected from both types.
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.angle, 1e-3f);
  }
  // Turning from +x towards +y counts as positive, so swapping the arguments negates the result.
  // Opposite vectors could be either sign and are pinned to +180 below.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2(1, -1)), -45.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::left()), 180.0f, 1e-4f);
  EXPECT_NEAR(Vector4::Angle(Vector4(1, 0, 0, 0), Vector4(0, 0, 0, 2)), 90.0f, 1e-4f);
}

TEST(VectorTest, InterpolationAndStepping) {
  Vector3 a(0, 0, 0), b(10, 20, 30);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, 10, 15));
  // Lerp limits the factor to 0..1, so 1.5 ends at b and, further down, -1 stays at the start.
  // LerpUnclamped goes on past the end.
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 30, 45));
  EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), -1.0f), Vector2(0, 0));
  // The distance is 5, so a step of 2.5 covers half of it; a step of 10 stops at the target.
  EXPECT_EQ(Vector3::MoveTowards(a, Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
  EXPECT_EQ(Vector3::MoveTowards(a, Vector3(3, 4, 0), 10.0f), Vector3(3, 4, 0));
  // Start and target coincide, so there is no direction to divide out; the result must still be
  // the point itself.
  EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 1.0f), Vector2(1, 1));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2, 0));
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(3, 4, 0), 10.0f), Vector3(3, 4, 0));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(3, 4, 7)), 7.0f);
  EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 4, 3)), Vector3(1, 4, 3));
  EXPECT_EQ(Vector4::Max(Vector4(1, 5, 3, 0), Vector4(2, 4, 3, -1)), Vector4(2, 5, 3, 0));
}

TEST(VectorTest, ProjectionAndReflection) {
  Vector3 v(3, 4, 5);
  EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
  // A zero axis gives zero rather than a division by its zero length.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
  // The part along the normal changes sign: the dot product is -1, so twice the normal is added
  // and y goes from -1 to 1.
  EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector3::Reflect(Vector3(0, 0, 2), Vector3::back()), Vector3(0, 0, -2));
}

TEST(VectorTest, ConversionsBetweenSizes) {
  Vector3 fromTwo = Vector2(1, 2);
  EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
  Vector2 fromThree = Vector3(1, 2, 3);
  EXPECT_EQ(fromThree, Vector2(1, 2));
  Vector4 fromThree4 = Vector3(1, 2, 3);
  EXPECT_EQ(fromThree4, Vector4(1, 2, 3, 0));
  Vector3 fromFour = Vector4(1, 2, 3, 4);
  EXPECT_EQ(fromFour, Vector3(1, 2, 3));
  // The Vector2 converts with z = 0, so the 5 adds nothing: 1 + 2 = 3.
  EXPECT_FLOAT_EQ(Vector3::Dot(Vector2(1, 2), Vector3(1, 1, 5)), 3.0f);
}

TEST(VectorTest, ConstantsPointAlongTheAxes) {
  EXPECT_EQ(Vector3::up() + Vector3::down(), Vector3::zero());
  EXPECT_EQ(Vector3::left(), -Vector3::right());
  EXPECT_EQ(Vector3::back(), Vector3(0, 0, -1));
  EXPECT_EQ(Vector3::one(), Vector3(1, 1, 1));
  EXPECT_EQ(Vector2::up(), Vector2(0, 1));
  EXPECT_EQ(Vector2::left(), Vector2(-1, 0));
  EXPECT_EQ(Vector4::zero(), Vector4());
}

TEST(VectorTest, SmoothDampApproachesAlongAStraightPathWithinMaxSpeed) {
  Vector3 target(10, -5, 3), value, velocity;
  const float maxSpeed = 4.0f, dt = 0.05f;
  float lastDistance = Vector3::Distance(value, target);
  // Runs 20 seconds of simulated time, and velocity must be the same variable throughout since
  // each call continues from it. A step may cover at most 4 * 0.05 = 0.2 units; the small factors
  // and offsets in the checks leave room for rounding.
  for (int i = 0; i < 400; ++i) {
    Vector3 next = Vector3::SmoothDamp(value, target, velocity, 0.5f, maxSpeed, dt);
    EXPECT_LE(Vector3::Distance(value, next), maxSpeed * dt * 1.001f) << i;
    float distance = Vector3::Distance(next, target);
    EXPECT_LE(distance, lastDistance + 1e-6f) << i;
    lastDistance = distance;
    value = next;
  }
  EXPECT_TRUE(VectorNear(value, target, 1e-3f));
  // Fast towards the target: stops on it at rest instead of passing it.
  Vector2 v2(0, 0), vel2(100, 0);
  // At speed 100, a 0.1 second step could travel 10 units while the target is 1 away. The infinite
  // limit makes sure that the stop at the target is not the work of the speed cap.
  EXPECT_EQ(Vector2::SmoothDamp(v2, Vector2(1, 0), vel2, 1.0f, Mathf::Infinity, 0.1f),
            Vector2(1, 0));
  EXPECT_EQ(vel2, Vector2::zero());
}

}  // namespace
}  // namespace engine
