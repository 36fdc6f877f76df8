#pragma once

#include "platform/base/Ray.h"
#include "platform/base/Vector3.h"

namespace engine {

// The plane {p : Dot(normal, p) + distance = 0}, with a unit normal.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.0f;

  constexpr Plane() = default;
  // Through inPoint.
  Plane(Vector3 inNormal, Vector3 inPoint)
      : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  // Through three points; the normal is Cross(b - a, c - a), normalized.
  Plane(Vector3 a, Vector3 b, Vector3 c)
      : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(Vector3 point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
  }
  constexpr void Flip() {
    normal = -normal;
    distance = -distance;
  }
  // enter is the distance along the ray to the plane. A parallel ray gives false and 0; a
  // plane behind the origin gives false and a negative enter.
  bool Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
  }
};

}  // namespace engine
