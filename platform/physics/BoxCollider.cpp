/*
 * Gives a box its world bounds and its ray test, both derived from the transform's current matrix
 * at each call. The ray test moves the ray into the box's space, where the faces line up with the
 * axes, and turns the resulting normal back to world space.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "platform/objects/GameObject.h"

namespace engine {

Bounds BoxCollider::bounds() const {
  Matrix4x4 m = transform()->localToWorldMatrix();
  Vector3 e = size_ * 0.5f;
  Bounds b;
  b.center = m.MultiplyPoint3x4(center_);
  float out[3];
  for (int row = 0; row < 3; ++row)
    out[row] = std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
  b.extents = Vector3(out[0], out[1], out[2]);
  return b;
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance,
                                          Vector3& normal) const {
  Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
  Vector3 d = toLocal.MultiplyVector(ray.direction);  // t stays the world distance
  Vector3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
  float tmin = 0, tmax = maxDistance;
  int axisHit = -1;
  float sign = 0;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
  // Each axis cuts the ray to the span between two faces, and the box is hit where the spans
  // overlap. A unit box at the origin, met from z -5 along +z, gives t1 4.5 and t2 5.5, so the hit
  // is at 4.5 with normal z -1.
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to the faces never crosses them: it misses if it starts outside this span,
    // otherwise the axis sets no limit.
    if (std::abs(ds[a]) < 1e-12f) {
      if (os[a] < los[a] || os[a] > his[a]) return std::nullopt;
      continue;
    }
    float t1 = (los[a] - os[a]) / ds[a], t2 = (his[a] - os[a]) / ds[a];
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axisHit = a;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  Vector3 n;
  if (axisHit == 0) n = Vector3(sign, 0, 0);
  if (axisHit == 1) n = Vector3(0, sign, 0);
  if (axisHit == 2) n = Vector3(0, 0, sign);
  normal = transform()->TransformDirection(n).normalized();
  if (axisHit < 0) normal = -ray.direction;  // the origin lies inside
  return tmin;
}

void BoxCollider::Reflect(Fields& f) {
  Collider::Reflect(f);
  f("center", center_)("size", size_);
}

}  // namespace engine
