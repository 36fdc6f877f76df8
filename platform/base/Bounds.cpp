#include "platform/base/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::Contains(Vector3 point) const {
  Vector3 lo = min(), hi = max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
         point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& bounds) const {
  Vector3 lo = min(), hi = max(), otherLo = bounds.min(), otherHi = bounds.max();
  return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
         lo.z <= otherHi.z && hi.z >= otherLo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  Vector3 lo = min(), hi = max();
  float tMin = -Mathf::Infinity;
  float tMax = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    float origin = ray.origin[axis];
    float dir = ray.direction[axis];
    if (std::fabs(dir) < 1e-8f) {
      // Parallel to this slab: inside it or never.
      if (origin < lo[axis] || origin > hi[axis]) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    float t1 = (lo[axis] - origin) / dir;
    float t2 = (hi[axis] - origin) / dir;
    if (t1 > t2) std::swap(t1, t2);
    tMin = Mathf::Max(tMin, t1);
    tMax = Mathf::Min(tMax, t2);
  }
  if (tMax < tMin || tMax < 0.0f) {
    distance = 0.0f;
    return false;
  }
  distance = Mathf::Max(tMin, 0.0f);
  return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
  Vector3 lo = min(), hi = max();
  return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
          Mathf::Clamp(point.z, lo.z, hi.z)};
}

}  // namespace engine
