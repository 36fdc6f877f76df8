/*
 * Pins down the conventions of the quaternion code: which way a positive angle turns, the order in
 * which Euler angles and products apply, and the range of the angles read back. Most tests build a
 * rotation, apply it to known vectors or compare it with one built another way. They compare
 * rotations rather than components, since q and -q turn vectors alike. The rest cover input
 * without a direction, such as zero vectors, and the limits of interpolation and stepping.
 */
#include "platform/base/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/support/base/MathTestSupport.h"

namespace engine {
namespace {

using testing_support::SameRotation;
using testing_support::VectorNear;

TEST(QuaternionTest, RotatesTheAxesClockwiseLookingAlongTheAxis) {
  struct Case {
    Quaternion rotation;
    Vector3 in, out;
  };
  // The row with axis (0, 5, 0) needs the axis normalized first: only then does a half turn take
  // (1, 2, 3) to (-1, 2, -3) without changing its length.
  for (Case c : {
           Case{Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
           {Quaternion::AngleAxis(90, Vector3::up()), Vector3::right(), Vector3::back()},
           {Quaternion::AngleAxis(90, Vector3::right()), Vector3::up(), Vector3::forward()},
           {Quaternion::AngleAxis(90, Vector3::right()), Vector3::forward(), Vector3::down()},
           {Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(), Vector3::up()},
           {Quaternion::AngleAxis(-90, Vector3::forward()), Vector3::right(), Vector3::down()},
           {Quaternion::AngleAxis(180, Vector3(0, 5, 0)), Vector3(1, 2, 3), Vector3(-1, 2, -3)},
           {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
           {Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
           {Quaternion::Euler(0, 0, 90), Vector3::up(), Vector3::left()},
           {Quaternion::identity(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
           {Quaternion(), Vector3(1, 2, 3), Vector3(1, 2, 3)},
       }) {
    EXPECT_TRUE(VectorNear(c.rotation * c.in, c.out, 1e-5f));
  }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  for (Vector3 e : {Vector3(30, 40, 50), Vector3(-70, 200, 10), Vector3(10, -20, 300)}) {
    // The rightmost factor acts first, so this product turns about z, then x, then y, each about
    // the fixed world axes.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                          Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed, 1e-3));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e.x, e.y, e.z), composed, 1e-3));
  }
  // Concretely: z first turns forward nowhere, then x = 90 sends it down, y cannot move down.
  EXPECT_TRUE(
      VectorNear(Quaternion::Euler(90, 45, 30) * Vector3::forward(), Vector3::down(), 1e-5f));
}

TEST(QuaternionTest, CompositionAppliesTheRightOperandFirst) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
  Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
  Vector3 v = Vector3::forward();
  EXPECT_TRUE(VectorNear((yaw * pitch) * v, yaw * (pitch * v), 1e-5f));
  // Pitch first sends forward to down, which a yaw about the vertical leaves there. In the other
  // order yaw sends forward to right, and right is the pitch axis, so it stays.
  EXPECT_TRUE(VectorNear((yaw * pitch) * v, Vector3::down(), 1e-5f));
  EXPECT_TRUE(VectorNear((pitch * yaw) * v, Vector3::right(), 1e-5f));
}

TEST(QuaternionTest, EulerAnglesRoundTripAwayFromGimbalLock) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back in [0, 360), so -10 returns as 350 and 720 + 90 as 90. Each x here is
  // strictly within 90 degrees of level, where the triple is unique.
  for (Case c : {Case{{0, 0, 0}, {0, 0, 0}},
                 {{10, 20, 30}, {10, 20, 30}},
                 {{-10, -20, -30}, {350, 340, 330}},
                 {{45, 135, 225}, {45, 135, 225}},
                 {{80, 10, 350}, {80, 10, 350}},
                 {{-80, 190, 5}, {280, 190, 5}},
                 {{0, 720 + 90, 0}, {0, 90, 0}},
                 {{0, 0, 180}, {0, 0, 180}}}) {
    Vector3 got = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_TRUE(VectorNear(got, c.out, 2e-3f)) << "from " << ::testing::PrintToString(c.in);
  }
  // x beyond 90 comes back as the equivalent triple with x in [-90, 90].
  Vector3 flipped = Quaternion::Euler(120, 0, 0).eulerAngles();
  // Both triples send forward to (0, -0.866, -0.5): the 60 degree pitch gives (0, -0.866, 0.5) and
  // the half turn in y flips z. The half turn in z then sets up right.
  EXPECT_TRUE(VectorNear(flipped, Vector3(60, 180, 180), 2e-3f));
}

TEST(QuaternionTest, EulerAnglesAlwaysDescribeTheSameRotationAndStayInRange) {
  // These inputs sit on the poles (x = 90, -90 or 270), just beside one, or just beside zero,
  // where rounding hurts the conversion most.
  for (Vector3 e : {Vector3(90, 30, 0), Vector3(90, 30, 40), Vector3(-90, 10, 70),
                    Vector3(89.999f, 30, 40), Vector3(270, 0, 0), Vector3(1e-4f, -1e-4f, 0),
                    Vector3(-1e-6f, 359.99999f, 0), Vector3(123, 456, 789)}) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 got = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(got[i], 0.0f) << ::testing::PrintToString(e);
      // Wrapping a tiny negative angle by adding 360 can break this bound: floats near 360 are
      // about 3e-5 apart, so -1e-6 + 360 rounds to exactly 360.
      EXPECT_LT(got[i], 360.0f) << ::testing::PrintToString(e);
    }
    // Near a pole many triples give one rotation, so the angles are turned back into a quaternion
    // and compared there instead of with e.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(got), q, 0.01)) << ::testing::PrintToString(e);
  }
  // In gimbal lock the turn about the vertical goes into y.
  EXPECT_TRUE(VectorNear(Quaternion::Euler(90, 30, 0).eulerAngles(), Vector3(90, 30, 0), 1e-3f));
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
  float angle;
  Vector3 axis;
  Quaternion::AngleAxis(60, Vector3(0, 0, -2)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60.0f, 1e-4f);
  // The axis given has length 2, but the one returned is a unit vector.
  EXPECT_TRUE(VectorNear(axis, Vector3::back(), 1e-5f));
  Quaternion::AngleAxis(-60, Vector3::up()).ToAngleAxis(angle, axis);
  // -60 about up equals 60 about down, so the test accepts either pair and compares only the
  // rotation.
  EXPECT_TRUE(
      SameRotation(Quaternion::AngleAxis(angle, axis), Quaternion::AngleAxis(-60, Vector3::up())));
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // With no turn, no axis follows from the quaternion; right is the fixed answer, so callers still
  // get a unit vector.
  EXPECT_EQ(axis, Vector3::right());
  // A zero axis has no direction: no rotation.
  EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpRight) {
  struct Case {
    Vector3 forward, up;
  };
  // The rows cover forwards that are not of unit length and ups that are not perpendicular to
  // forward, for which up can only be met approximately.
  for (Case c : {Case{{1, 0, 0}, {0, 1, 0}},
                 {{0, 0, -3}, {0, 1, 0}},
                 {{1, 2, 3}, {0, 1, 0}},
                 {{0, 0, 1}, {1, 1, 0}},
                 {{0, -1, 1}, {0, 1, 0}}}) {
    Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(VectorNear(q * Vector3::forward(), c.forward.normalized(), 1e-5f));
    Vector3 up = q * Vector3::up();
    // Up is tilted until it is perpendicular to forward, yet stays on the side of the requested
    // up. Right is perpendicular to both, so the view does not roll.
    EXPECT_NEAR(Vector3::Dot(up, c.forward.normalized()), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), c.up), 0.0f, 1e-5f);
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()),
                           Quaternion::AngleAxis(90, Vector3::up())));
  // Degenerate input: no direction gives no rotation, an up along forward still faces forward.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Forward is parallel to up here, so their cross product is zero and gives no right vector;
  // another one has to be chosen. Only the facing is checked, since the roll is arbitrary.
  EXPECT_TRUE(VectorNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(),
                         Vector3::up(), 1e-5f));
  EXPECT_TRUE(
      VectorNear(Quaternion::LookRotation(Vector3(0, -2, 0), Vector3::up()) * Vector3::forward(),
                 Vector3::down(), 1e-5f));
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoTheOther) {
  struct Case {
    Vector3 from, to;
  };
  // Lengths must not matter, as in (0, 0, 1) to (0, 0, 5). For opposite directions the cross
  // product vanishes, and some perpendicular axis has to be picked for the half turn; the last
  // four rows but the first of them try this along several directions.
  for (Case c : {Case{{1, 0, 0}, {0, 1, 0}},
                 {{1, 2, 3}, {-3, 0.5f, 2}},
                 {{0, 0, 1}, {0, 0, 5}},
                 {{0, 0, 1}, {0, 0, -1}},
                 {{1, 0, 0}, {-2, 0, 0}},
                 {{0, 1, 0}, {0, -1, 0}},
                 {{1, 1, 1}, {-1, -1, -1}}}) {
    Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_TRUE(VectorNear(q * c.from.normalized(), c.to.normalized(), 1e-5f))
        << ::testing::PrintToString(c.from) << " -> " << ::testing::PrintToString(c.to);
    // Many rotations take one direction to the other; this demands the smallest, whose angle
    // equals the angle between the vectors, with no extra twist.
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), Vector3::Angle(c.from, c.to), 1e-2f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  Quaternion q = Quaternion::Euler(10, 70, -40);
  Vector3 v(1, 2, 3);
  EXPECT_TRUE(VectorNear(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity(), 1e-3));
  // A scaled quaternion is inverted properly, not only conjugated.
  Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
  // The scaled quaternion has length 2, so its conjugate alone would give w = 4; dividing by the
  // squared length brings it to 1.
  Quaternion product = scaled * Quaternion::Inverse(scaled);
  EXPECT_NEAR(product.w, 1.0f, 1e-5f);
}

TEST(QuaternionTest, AngleAndApproximateEquality) {
  Quaternion a = Quaternion::Euler(0, 30, 0), b = Quaternion::Euler(0, 100, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 70.0f, 1e-3f);
  // Negating all four components leaves the rotation the same, so the angle must ignore the sign
  // of the dot product.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion(-a.x, -a.y, -a.z, -a.w)), 0.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 350)), 10.0f,
              1e-3f);
  // Equality is approximate: a difference of 0.01 degrees passes and one of 1 degree does not.
  // EXPECT_EQ on quaternions uses this operator too, so it is not an exact comparison.
  EXPECT_TRUE(a == Quaternion::Euler(0, 30.01f, 0));
  EXPECT_FALSE(a == Quaternion::Euler(0, 31, 0));
  EXPECT_TRUE(a != b);
  EXPECT_FLOAT_EQ(Quaternion::Dot(Quaternion::identity(), Quaternion::identity()), 1.0f);
}

TEST(QuaternionTest, InterpolationTakesTheShortWay) {
  Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 350, 0);
  Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  // The dot product with a is positive for one of these targets and negative for the other.
  // Without a sign flip the negative one would be reached the long way, with its midpoint at 180
  // degrees instead of 0.
  for (Quaternion target : {b, negB}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, target, 0.5f), Quaternion::identity(), 1e-3));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, target, 0.5f), Quaternion::identity(), 1e-3));
  }
  Quaternion c = Quaternion::Euler(0, 0, 0), d = Quaternion::Euler(0, 120, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(c, d, 0.25f), Quaternion::Euler(0, 30, 0), 1e-3));
  // The fraction is clamped to [0, 1], so 2 stops at d and -1 stays at c.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(c, d, 2.0f), d, 1e-3));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(c, d, -1.0f), c, 1e-3));
  Quaternion lerped = Quaternion::Lerp(c, d, 0.3f);
  // A plain blend lies on the chord inside the unit sphere: here its squared length would be 0.79,
  // so Lerp has to normalize.
  EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);
  // Nearly equal rotations do not divide by a vanishing sine.
  Quaternion near = Quaternion::Euler(0, 1e-3f, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(c, near, 0.5f), Quaternion::Euler(0, 5e-4f, 0), 1e-4));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheDelta) {
  Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0), 1e-3));
  // Only 90 degrees remain, so a step of 200 ends on the target instead of passing it.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
  // A negative step turns away from the target.
  EXPECT_TRUE(
      SameRotation(Quaternion::RotateTowards(from, to, -30), Quaternion::Euler(0, -30, 0), 1e-3));
  // The angle left is 0, so dividing the step by it must be avoided.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
}

TEST(QuaternionTest, NormalizeKeepsDirectionAndHandlesZero) {
  // Length is the square root of 8; normalized, y and w are both 0.7071, which is 90 degrees about
  // up.
  Quaternion q(0, 2, 0, 2);
  EXPECT_TRUE(SameRotation(q.normalized(), Quaternion::AngleAxis(90, Vector3::up()), 1e-4));
  EXPECT_NEAR(Quaternion::Dot(Quaternion::Normalize(q), Quaternion::Normalize(q)), 1.0f, 1e-6f);
  q.Normalize();
  EXPECT_NEAR(q.w, 0.70710678f, 1e-6f);
  EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity());
}

}  // namespace
}  // namespace engine
