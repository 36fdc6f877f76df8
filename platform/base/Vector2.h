/*
 * Two-component float vector whose arithmetic, comparison and geometry helpers work on plain
 * values. The compound assignments go through the binary operators, and interpolation, movement
 * and damping are built from those in turn. No call keeps state of its own: SmoothDamp's velocity
 * belongs to the caller, who passes it back in on each step.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/base/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr float kEpsilon = 1e-5f;
  // Compared with the product of two lengths in Angle, not with a single length as kEpsilon is.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector2() = default;
  constexpr Vector2(float newX, float newY) : x(newX), y(newY) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // Throws std::out_of_range outside 0..1.
  float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }
  // The const overload calls this one through a const_cast, so it must not modify the vector.
  float& operator[](int index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      default:
        throw std::out_of_range("Vector2 index out of range");
    }
  }

  // The squares overflow to infinity once a component passes about 1.8e19.
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Vectors shorter than kEpsilon normalize to zero.
  Vector2 normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
  }
  // (3, 4) has length 5 and becomes (0.6, 0.8). The length test also keeps a zero vector from
  // dividing by zero.
  void Normalize() {
    float mag = magnitude();
    *this = mag > kEpsilon ? Vector2(x / mag, y / mag) : zero();
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(Vector2 b) { return *this = *this * b; }
  constexpr Vector2& operator/=(Vector2 b) { return *this = *this / b; }
  constexpr Vector2& operator*=(float d) { return *this = *this * d; }
  constexpr Vector2& operator/=(float d) { return *this = *this / d; }
  // Approximate: true when the two are closer than kEpsilon.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    // Comparing squares avoids the root, which lets this be constexpr. Closeness is not
    // transitive: two vectors may each equal a third and still differ from one another. A NaN
    // component makes the result false.
    return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // A t outside 0..1 extrapolates: from (0, 0) to (10, 0), 1.5 gives (15, 0).
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 diff = target - current;
    float sqDist = diff.sqrMagnitude();
    // Returning target itself avoids overshoot and, at zero distance, a division by zero. From (0,
    // 0) to (3, 4) a delta of 2 gives (1.2, 1.6), while 5 or more lands on the target. A negative
    // delta skips the second test and moves away from it.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  // Unsigned angle in degrees, in [0, 180].
  static float Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the ratio just past 1 or -1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
  // Counter-clockwise positive, in [-180, 180].
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives 1, hence +90, and the
    // reverse gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

// Moves current towards target like a critically damped spring. currentVelocity is both input and
// output, so the caller must keep one variable per animated value between calls. A deltaTime of 0
// leaves the position where it is, apart from rounding.
inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
  // Keeps the division for omega away from zero.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Polynomial approximation of e^-x: for x = 1 it gives 1 / 2.715 = 0.368.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector2 change = current - target;
  Vector2 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed. The target is then moved to match the shortened
  // change, so the motion still starts from current; originalTo keeps the real one for the check
  // below.
  if (change.sqrMagnitude() > maxChange * maxChange) change = change.normalized() * maxChange;
  target = current - change;
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector2 output = target + (change + temp) * exp;
  // A positive dot product means the step went past the real target, so it stops there with no
  // velocity left to carry it on.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    currentVelocity = zero();
  }
  return output;
}

}  // namespace engine
