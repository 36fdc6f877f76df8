/*
 * Does the four-component counterpart of Vector3 arithmetic, with w taking part in each operator,
 * length and dot product like the other components. The operators and sqrMagnitude carry the
 * distance, interpolation, clamping and angle functions. Values convert implicitly to and from
 * Vector3, so code can pass one where the other is expected, at the cost of w. Nothing is shared
 * between calls.
 */
#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/base/Mathf.h"
#include "platform/base/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr float kEpsilon = 1e-5f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector4() = default;
  constexpr Vector4(float newX, float newY, float newZ, float newW)
      : x(newX), y(newY), z(newZ), w(newW) {}
  // w keeps its default of 0, the same result as converting from a Vector3.
  constexpr Vector4(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
  // Implicit both ways: w is 0 on the way in and dropped on the way out.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  // w is dropped, not divided by: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). Code that needs a
  // perspective divide must do it before converting.
  constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Throws std::out_of_range outside 0..3.
  float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }
  // Also serves the const overload, which reaches it through a const_cast and copies the result,
  // so it must not modify the vector.
  float& operator[](int index) {
    switch (index) {
      case 0:
        return x;
      case 1:
        return y;
      case 2:
        return z;
      case 3:
        return w;
      default:
        throw std::out_of_range("Vector4 index out of range");
    }
  }

  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Vectors shorter than kEpsilon normalize to zero.
  Vector4 normalized() const {
    Vector4 v = *this;
    v.Normalize();
    return v;
  }
  void Normalize() {
    // w counts towards the length: (0, 0, 3, 4) has length 5 and normalizes to (0, 0, 0.6, 0.8).
    // The test comes before the division, so a zero vector stays zero.
    float mag = magnitude();
    *this = mag > kEpsilon ? Vector4(x / mag, y / mag, z / mag, w / mag) : zero();
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  // Multiplies matching components; Dot is the function that sums them.
  friend constexpr Vector4 operator*(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  friend constexpr Vector4 operator/(Vector4 a, Vector4 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
  constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
  constexpr Vector4& operator*=(Vector4 b) { return *this = *this * b; }
  constexpr Vector4& operator/=(Vector4 b) { return *this = *this / b; }
  constexpr Vector4& operator*=(float d) { return *this = *this * d; }
  constexpr Vector4& operator/=(float d) { return *this = *this / d; }
  // Approximate: true when the two are closer than kEpsilon.
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    // The difference in w counts as well, so two values with equal x, y and z can still be
    // unequal. A NaN component makes the test false, even against the vector itself.
    return (a - b).sqrMagnitude() < kEpsilon * kEpsilon;
  }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // t is used as given: 0 returns a, and values below 0 or above 1 run past the ends. Lerp limits
  // t first.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 diff = target - current;
    float sqDist = diff.sqrMagnitude();
    // Returning target itself makes arrival exact, so repeated calls end on the target without
    // rounding drift. The zero test also keeps the division below from being 0 / 0.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // From zero to (2, 2, 2, 2) with a step of 1, the distance is 4 and the result (0.5, 0.5, 0.5,
    // 0.5).
    return current + diff / std::sqrt(sqDist) * maxDistanceDelta;
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return a * b; }
  static Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static Vector4 ClampMagnitude(Vector4 v, float maxLength) {
    // The root is taken only for vectors that are too long. (2, 2, 2, 2) limited to 2 has 16 > 4
    // and becomes (1, 1, 1, 1).
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  // Unsigned angle in degrees, in [0, 180].
  static float Angle(Vector4 from, Vector4 to) {
    // One root of the product gives both lengths multiplied: squared lengths 4 and 9 give 6. A
    // tiny product returns 0 degrees rather than dividing by it.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    // Keeps acos within its domain when rounding carries the quotient slightly outside -1..1.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
  }
};

}  // namespace engine
