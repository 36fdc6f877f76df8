#include "platform/ui/WidgetMath.h"

#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace engine {

float WidgetMath::SpringLerp(float strength, float deltaTime) {
  if (strength <= 0 || deltaTime <= 0) return 0;
  return 1.0f - std::exp(-strength * deltaTime);
}

float WidgetMath::SpringLerp(float from, float to, float strength, float deltaTime) {
  return Mathf::LerpUnclamped(from, to, SpringLerp(strength, deltaTime));
}

Vector3 WidgetMath::SpringLerp(const Vector3& from, const Vector3& to, float strength,
                               float deltaTime) {
  return Vector3::LerpUnclamped(from, to, SpringLerp(strength, deltaTime));
}

Vector3 WidgetMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  if (deltaTime <= 0 || strength <= 0) return Vector3();
  // The exact distance of an exponentially decaying velocity over the step.
  float decay = std::exp(-strength * deltaTime);
  Vector3 distance = velocity * ((1.0f - decay) / strength);
  velocity = velocity * decay;
  return distance;
}

Vector2 WidgetMath::ConstrainRect(const Vector2& minRect, const Vector2& maxRect,
                                  const Vector2& minArea, const Vector2& maxArea) {
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    float rmin = axis == 0 ? minRect.x : minRect.y, rmax = axis == 0 ? maxRect.x : maxRect.y;
    float amin = axis == 0 ? minArea.x : minArea.y, amax = axis == 0 ? maxArea.x : maxArea.y;
    float d = 0;
    if (rmax - rmin <= amax - amin) {
      if (rmin < amin)
        d = amin - rmin;
      else if (rmax > amax)
        d = amax - rmax;
    } else {
      if (rmin > amin)
        d = amin - rmin;
      else if (rmax < amax)
        d = amax - rmax;
    }
    (axis == 0 ? offset.x : offset.y) = d;
  }
  return offset;
}

Bounds WidgetMath::CalculateRelativeWidgetBounds(const Transform* relativeTo,
                                                 const Transform* content, bool considerInactive) {
  if (!content) return Bounds();
  bool any = false;
  Vector3 vmin, vmax;
  for (Widget* w : content->gameObject()->GetComponentsInChildren<Widget>(considerInactive)) {
    if (!considerInactive && !w->enabled()) continue;
    for (const Vector3& c : w->worldCorners()) {
      Vector3 p = relativeTo ? relativeTo->InverseTransformPoint(c) : c;
      if (!any) {
        vmin = vmax = p;
        any = true;
      } else {
        vmin = Vector3::Min(vmin, p);
        vmax = Vector3::Max(vmax, p);
      }
    }
  }
  if (!any) return Bounds();
  Bounds b;
  b.SetMinMax(vmin, vmax);
  return b;
}

Bounds WidgetMath::CalculateAbsoluteWidgetBounds(const Transform* content) {
  return CalculateRelativeWidgetBounds(nullptr, content, false);
}

}  // namespace engine
