/*
 * Teaches GoogleTest to show engine math values as text and compares them within a tolerance.
 * GoogleTest finds a PrintTo overload by argument-dependent lookup, so the overloads must stay in
 * the namespace of the types they print. The checks return an AssertionResult for use inside
 * EXPECT_TRUE, and on failure they build their message with PrintToString, which comes back to
 * these same overloads.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

// Printers so that failed expectations show values, plus tolerance checks for the tests.
namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The casts make the channels print as numbers even if they are stored in a character-sized type,
// which a stream would write as characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
inline void PrintTo(const Bounds& b, std::ostream* os) {
  *os << "Bounds(center ";
  PrintTo(b.center, os);
  *os << ", extents ";
  PrintTo(b.extents, os);
  *os << ")";
}
// Rows are parted by semicolons and columns by blanks, so identity starts as "[1 0 0 0; 0 1 0 0".
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
  for (int r = 0; r < 4; ++r) {
    *os << (r ? "; " : "[");
    for (int c = 0; c < 4; ++c) *os << (c ? " " : "") << m(r, c);
  }
  *os << "]";
}

namespace testing_support {

// The tolerance holds for each component on its own, not for the distance. A NaN component fails,
// since its comparison is false.
inline ::testing::AssertionResult VectorNear(const Vector3& a, const Vector3& b, float tol) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b);
}

// Same rotation within tolDegrees; q and -q count as the same.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               double tolDegrees = 0.01) {
  // Doubles matter here: at 0.01 degrees the cosine of the half angle is only about 4e-9 below 1,
  // which a float cannot tell from 1.
  double na =
      std::sqrt(double(a.x) * a.x + double(a.y) * a.y + double(a.z) * a.z + double(a.w) * a.w);
  double nb =
      std::sqrt(double(b.x) * b.x + double(b.y) * b.y + double(b.z) * b.z + double(b.w) * b.w);
  double dot =
      std::fabs(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w) /
      (na * nb);
  // The dot product is the cosine of half the angle between the rotations, hence the factor 2:
  // 0.7071 gives 45, so 90 degrees. Rounding can lift it just above 1, where acos would return
  // NaN, so it is capped.
  double angle = 2.0 * std::acos(std::fmin(dot, 1.0)) * 180.0 / 3.14159265358979323846;
  if (angle <= tolDegrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b) << " differ by "
         << angle << " degrees";
}

inline ::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Written as a negated "within" so that a NaN element counts as a difference.
      if (!(std::fabs(a(r, c) - b(r, c)) <= tol))
        return ::testing::AssertionFailure()
               << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b) << " at ("
               << r << ", " << c << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
}  // namespace engine
