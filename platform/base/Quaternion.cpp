/*
 * Creates, converts and blends rotations held as float quaternions. Much of the arithmetic runs in
 * double and ends in ToFloat, which normalizes, so the formulas before it may leave any non-zero
 * length. LookRotation builds an orthonormal basis, or falls back to FromToRotation when the up
 * vector fixes no side axis. Slerp and RotateTowards both end in SlerpUnclamped.
 */
#include "platform/base/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

struct DQuat {
  double x, y, z, w;
};

Quaternion ToFloat(DQuat q) {
  double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (n == 0.0) return Quaternion::identity();
  return {static_cast<float>(q.x / n), static_cast<float>(q.y / n), static_cast<float>(q.z / n),
          static_cast<float>(q.w / n)};
}

// Rotation whose x, y and z axes are the given orthonormal columns.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  double m00 = r.x, m01 = u.x, m02 = f.x;
  double m10 = r.y, m11 = u.y, m12 = f.y;
  double m20 = r.z, m21 = u.z, m22 = f.z;
  double trace = m00 + m11 + m22;
  DQuat q;
  // The trace of a rotation matrix is 4 * w * w - 1, so a positive one means w is over one half in
  // size and fit to divide by. Otherwise the largest diagonal entry picks the largest of x, y and
  // z as divisor, keeping it away from zero. A half turn about x has diagonal 1, -1, -1: s is 4, x
  // is 1 and the rest are 0.
  if (trace > 0.0) {
    double s = 0.5 / std::sqrt(trace + 1.0);
    q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25 / s};
  } else if (m00 > m11 && m00 > m22) {
    double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
    q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
    q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
  }
  return ToFloat(q);
}

float WrapDegrees(double radians) {
  double deg = std::fmod(radians * kRadToDeg, 360.0);
  // fmod keeps the sign of its input, so -90 arrives here unchanged and becomes 270.
  if (deg < 0.0) deg += 360.0;
  auto f = static_cast<float>(deg);
  // Rounding to float can land on 360; -0 becomes 0.
  if (f >= 360.0f || f == 0.0f) f = 0.0f;
  return f;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // A quaternion holds the sine and cosine of half the turn: for Euler(0, 90, 0), hy is 45
  // degrees, and y and w are both about 0.7071.
  double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx * qz: z is applied first, y last.
  return ToFloat({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                  cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz});
}

Vector3 Quaternion::eulerAngles() const {
  double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n == 0.0) return Vector3::zero();
  double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  // Entries of the rotation matrix R = Ry * Rx * Rz.
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m20 = 2.0 * (qx * qz - qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // The size of the cosine of the x angle, without its sign, which keeps x within 90 degrees of
  // zero before wrapping. Euler(100, 0, 0) therefore reads back as about (80, 180, 180), the same
  // rotation.
  double cosX = std::hypot(m02, m22);
  double ex = std::atan2(-m12, cosX);
  double ey, ez;
  if (cosX > 1e-5) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: y and z turn about the same axis, so put all of it in y.
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  double ax = axis.x, ay = axis.y, az = axis.z;
  double len = std::sqrt(ax * ax + ay * ay + az * az);
  if (len < Vector3::kEpsilon) return identity();
  double half = angle * kDegToRad * 0.5;
  // Dividing by len normalizes the axis, so it need not be a unit vector.
  double s = std::sin(half) / len;
  return ToFloat({ax * s, ay * s, az * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  // Rounding can push w just past 1 or -1, where acos gives NaN.
  double cw = q.w < -1.0f ? -1.0 : (q.w > 1.0f ? 1.0 : q.w);
  angle = static_cast<float>(2.0 * std::acos(cw) * kRadToDeg);
  double s = std::sqrt(1.0 - cw * cw);
  // The sine of the half angle is almost 0, so the axis cannot be recovered and x stands in. With
  // w near 1 there is no turn and the angle becomes 0; with w near -1 it stays near 360.
  if (s < 1e-6) {
    axis = Vector3::right();
    if (angle < 180.0f) angle = 0.0f;
    return;
  }
  axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s),
                 static_cast<float>(q.z / s));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  // Up (0, 1, 0) and forward (0, 0, 1) give (1, 0, 0). The length is the sine of the angle between
  // them, so a value near 0 means up is parallel to forward, or zero, and cannot settle the roll.
  Vector3 r = Vector3::Cross(upwards.normalized(), f);
  float rLen = r.magnitude();
  if (rLen < 1e-6f) return FromToRotation(Vector3::forward(), f);
  r /= rLen;
  // The second cross product rebuilds up at right angles to forward, so upwards need only be
  // roughly right.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  Vector3 f = fromDirection.normalized();
  Vector3 t = toDirection.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity();
  // Half-way quaternion (f x t, 1 + f.t), normalized.
  double cx = double(f.y) * t.z - double(f.z) * t.y;
  double cy = double(f.z) * t.x - double(f.x) * t.z;
  double cz = double(f.x) * t.y - double(f.y) * t.x;
  // For perpendicular directions this is 1 and the cross product has length 1, so normalizing
  // gives w of about 0.7071, a 90 degree turn, without computing the angle.
  double cw = 1.0 + double(f.x) * t.x + double(f.y) * t.y + double(f.z) * t.z;
  if (std::sqrt(cx * cx + cy * cy + cz * cz + cw * cw) < 1e-7) {
    // Opposite directions: half a turn about any axis perpendicular to from.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    // When from lies along x, its cross product with x vanishes, so y is used.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  return ToFloat({cx, cy, cz, cw});
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
  float n = Dot(rotation, rotation);
  if (n == 0.0f) return rotation;
  // Dividing by the squared length makes this the true inverse for non-unit quaternions too.
  return {-rotation.x / n, -rotation.y / n, -rotation.z / n, rotation.w / n};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign is dropped and the angle stays within 0..180. The
  // cap keeps acos in its domain.
  float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  double dot = Dot(a, b);
  double sign = 1.0;
  // Flipping one end's sign makes the blend take the shorter way round.
  if (dot < 0.0) {
    dot = -dot;
    sign = -1.0;
  }
  double wa, wb;
  if (dot > 0.9995) {
    // Nearly the same rotation: a normalized linear blend is exact enough and stable.
    wa = 1.0 - t;
    wb = t;
  } else {
    double theta = std::acos(dot);
    double sinTheta = std::sin(theta);
    // These weights turn at a constant rate. For rotations 90 degrees apart theta is 45 degrees,
    // and at t = 0.5 both weights are about 0.541.
    wa = std::sin((1.0 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  wb *= sign;
  return ToFloat(
      {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  double wa = 1.0 - t;
  double wb = Dot(a, b) < 0.0f ? -double(t) : double(t);
  return ToFloat(
      {wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Angle returns exactly 0 for nearly equal rotations, which also keeps the division below from
  // having a zero divisor.
  if (angle == 0.0f) return to;
  // With a gap of 30 degrees and a limit of 10, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative limit turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float mag = std::sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Vector3 operator*(const Quaternion& rotation, Vector3 point) {
  Vector3 u(rotation.x, rotation.y, rotation.z);
  // For a unit quaternion this equals q * p * conjugate(q), at the cost of two cross products.
  Vector3 t = 2.0f * Vector3::Cross(u, point);
  return point + rotation.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
