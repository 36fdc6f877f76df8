#pragma once

#include "platform/base/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Angles are in degrees; positive angles turn clockwise when
// looking along the axis (left-handed). Default constructed it is the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr float kEpsilon = 1e-6f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float newX, float newY, float newZ, float newW)
      : x(newX), y(newY), z(newZ), w(newW) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotates z degrees around the z axis, then x around the x axis, then y around the y axis.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // The Euler angles of this rotation, each in [0, 360); x lies in [0, 90] or [270, 360).
  Vector3 eulerAngles() const;

  // Identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // angle in [0, 360]; axis (1, 0, 0) for the identity.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Turns z towards forward and y as close to upwards as possible. Identity for a zero forward;
  // when upwards is parallel to forward, the shortest turn from z to forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // Shortest turn from one direction to another.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);

  static Quaternion Inverse(const Quaternion& rotation);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Both interpolate along the shorter way and clamp t to [0, 1].
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns from towards to by at most maxDegreesDelta; a negative delta turns away.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  // A (nearly) zero quaternion normalizes to the identity.
  static Quaternion Normalize(const Quaternion& q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion normalized() const { return Normalize(*this); }

  // a * b applies b first, then a.
  friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(const Quaternion& rotation, Vector3 point);
  // Approximate. q and -q are the same rotation but do not compare equal.
  friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Dot(a, b) > 1.0f - kEpsilon;
  }

 private:
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
};

}  // namespace engine
