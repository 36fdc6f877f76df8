#pragma once

#include "platform/base/Ray.h"
#include "platform/base/Vector3.h"

namespace engine {

// Axis-aligned box stored as center and extents (half the size). Note the constructor takes
// the full size, as the scripting API does.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 newCenter, Vector3 size) : center(newCenter), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }

  // Faces count as inside.
  bool Contains(Vector3 point) const;
  void Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
  }
  void Encapsulate(const Bounds& bounds) {
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
  }
  // Grows the size by amount on every axis.
  void Expand(float amount) { Expand(Vector3(amount, amount, amount)); }
  void Expand(Vector3 amount) { extents += amount * 0.5f; }
  // Touching boxes intersect.
  bool Intersects(const Bounds& bounds) const;
  // distance is along the ray to the entry point, 0 when the origin is inside.
  bool IntersectRay(const Ray& ray, float& distance) const;
  // The point itself when it is inside.
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).sqrMagnitude(); }

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace engine
