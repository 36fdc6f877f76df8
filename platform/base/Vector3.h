/*
 * Does three-component float arithmetic on small values passed by copy. The operators and the dot
 * and squared-length helpers are the base on which distance, interpolation, clamping, angle and
 * projection are built, so a change to them or to kEpsilon reaches all of those. Functions that
 * take a square root or go through Mathf are not constexpr. No state is shared: SmoothDamp is the
 * one function that works across calls, and its memory is a velocity the caller keeps and passes
 * back.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/base/Mathf.h"
#include "platform/base/Vector2.h"

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr float kEpsilon = 1e-5f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector3() = default;
  constexpr Vector3(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
  constexpr Vector3(float newX, float newY) : x(newX), y(newY) {}
  // Implicit both ways, as in game scripts: z is 0 on the way in and dropped on the way out.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // Throws std::out_of_range outside 0..2.
  float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }
  // The const overload casts const away, calls this one and returns a copy, so this body may hand
  // out a reference but must not write to the vector.
  float& operator[](int index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      default:
        throw std::out_of_range("Vector3 index out of range");
    }
  }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Vectors shorter than kEpsilon normalize to zero.
  Vector3 normalized() const {
    Vector3 v = *this;
    v.Normalize();
    return v;
  }
  void Normalize() {
    // The length is tested before the division, so a zero vector gives zero instead of NaN. A NaN
    // length fails the comparison too and also ends as zero.
    float mag = magnitude();
    *this = mag > kEpsilon ? Vector3(x / mag, y / mag, z / mag) : zero();
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  // Component by component, not a dot or cross product: (1, 2, 3) * (4, 5, 6) is (4, 10, 18),
  // while Dot gives 32.
  friend constexpr Vector3 operator*(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  friend constexpr Vector3 operator/(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  // The operand is a copy, so v -= v is well defined in the forms below.
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  constexpr Vector3& operator*=(Vector3 b) { return *this = *this * b; }
  constexpr Vector3& operator/=(Vector3 b) { return *this = *this / b; }
  constexpr Vector3& operator*=(float d) { return *this = *this * d; }
  constexpr Vector3& operator/=(float d) { return *this = *this / d; }
  // Approximate: true when the two are closer than kEpsilon.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    // Comparing squares saves the root. Closeness does not chain: x values 0, 0.8e-5 and 1.6e-5
    // are equal pairwise to their neighbours, but the first and last differ.
    return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping the arguments negates the result: Cross(right(), up()) is (0, 0,
  // 1), which is forward().
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Outside 0..1 this extrapolates: from (0, 0, 0) to (2, 0, 0) with t = 1.5 it gives (3, 0, 0).
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 diff = target - current;
    float sqDist = diff.sqrMagnitude();
    // The zero test also guards the division below when maxDistanceDelta is negative. A negative
    // step skips the arrival test and moves away from the target.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // From (0, 0, 0) to (3, 4, 0) with a step of 1, the distance is 5 and the result (0.6, 0.8,
    // 0).
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    // Squares are compared so that vectors already short enough come back untouched without a
    // root. (3, 4, 0) limited to 2 has 25 > 4 and becomes (1.2, 1.6, 0).
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  // Unsigned angle in degrees, in [0, 180].
  static float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN; hence the clamp.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Zero for a (nearly) zero onNormal.
  static Vector3 Project(Vector3 vector, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) is 6 / 4 = 1.5 times onNormal, (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
  }
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
  }
  // inNormal is expected to be normalized.
  static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    // (1, -1, 0) against the normal (0, 1, 0) has dot -1, so (0, 2, 0) is added, giving (1, 1, 0).
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
  }
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

// Moves current towards target like a critically damped spring. currentVelocity is read and
// rewritten, so the caller must keep one per smoothed value and pass it unchanged to the next
// call.
inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
  // The floor keeps omega finite: a smoothTime of 0 becomes 0.0001 and omega 20000.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x without calling exp: for x = 1 it is 1 / 2.715, about 0.368.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Caps the distance the spring sees, which limits speed. The target is then moved to match the
  // capped distance, so the real one is kept in originalTo for the overshoot test.
  if (change.sqrMagnitude() > maxChange * maxChange) change = change.normalized() * maxChange;
  target = current - change;
  // Must be computed before currentVelocity is overwritten, as it needs the old velocity.
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = target + (change + temp) * exp;
  // A positive dot means output lies beyond the real target as seen from current. It then snaps to
  // the target and stops, so the motion does not swing back.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace engine
