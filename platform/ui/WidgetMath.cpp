/*
 * Supplies frame-rate-tolerant spring steps, a per-axis rectangle constraint and bounding boxes
 * around widgets. The spring functions all turn the frame time into whole milliseconds through
 * Millis and use powers instead of looping over the steps. The bounds functions walk a transform
 * tree recursively and fold widget corners into one running box.
 */
#include "platform/ui/WidgetMath.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/ui/Widget.h"

namespace engine {

namespace {
// The springs step once per millisecond of the frame (at most a second), halves to even.
int Millis(float deltaTime) {
  // Clamping comes before rounding: a negative time gives 0 steps, 0.016 gives 16 and 5 seconds
  // gives 1000.
  return static_cast<int>(std::nearbyint(std::min(std::max(deltaTime, 0.0f), 1.0f) * 1000.0f));
}
}  // namespace

float WidgetMath::SpringLerp(float strength, float deltaTime) {
  float k = strength * 0.001f;
  if (k <= 0) return 0;
  if (k >= 1) return Millis(deltaTime) > 0 ? 1.0f : 0.0f;
  // What remains after n steps is (1 - k)^n. Strength 13 over 16 steps leaves 0.987^16, about
  // 0.81, so the share covered is about 0.19.
  return 1.0f - std::pow(1.0f - k, static_cast<float>(Millis(deltaTime)));
}

float WidgetMath::SpringLerp(float from, float to, float strength, float deltaTime) {
  return Mathf::LerpUnclamped(from, to, SpringLerp(strength, deltaTime));
}

Vector3 WidgetMath::SpringLerp(const Vector3& from, const Vector3& to, float strength,
                               float deltaTime) {
  return Vector3::LerpUnclamped(from, to, SpringLerp(strength, deltaTime));
}

Vector3 WidgetMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  float f = 1.0f - strength * 0.001f;
  // The logarithm below needs f above 0, and f = 1 would make it a zero divisor; outside that
  // range the velocity is left as it was.
  if (f <= 0 || f >= 1) return Vector3();
  float d = std::pow(f, static_cast<float>(Millis(deltaTime)));
  // (d - 1) / log(f) is the integral of f^t over the steps, so the distance follows the decay.
  // With strength 9 and 16 steps it is about 14.9, or 0.89 units per unit of velocity.
  Vector3 distance = velocity * (((d - 1.0f) / std::log(f)) * 0.06f);
  velocity = velocity * d;
  return distance;
}

Vector2 WidgetMath::ConstrainRect(const Vector2& minRect, const Vector2& maxRect,
                                  const Vector2& minArea, const Vector2& maxArea) {
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    float rmin = axis == 0 ? minRect.x : minRect.y, rmax = axis == 0 ? maxRect.x : maxRect.y;
    float amin = axis == 0 ? minArea.x : minArea.y, amax = axis == 0 ? maxArea.x : maxArea.y;
    float d = 0;
    // A rect that fits is pushed inside: 0..50 in area 10..100 moves by 10. A larger one may leave
    // no gap: 20..200 over area 0..100 moves by -20.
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

namespace {
// Grows min..max by the corners of every widget at or below `t`, without a list of them (lists
// measure their cells while they scroll, and a steady frame allocates nothing).
void GrowByWidgets(const Transform* relativeTo, const Transform* t, bool considerInactive,
                   bool& any, Vector3& vmin, Vector3& vmax) {
  const GameObject* go = t->gameObject();
  if (!considerInactive && !go->activeInHierarchy()) return;
  for (Component* c : go->components()) {
    auto* w = dynamic_cast<Widget*>(c);
    if (!w || w->destroyed() || (!considerInactive && !w->enabled())) continue;
    for (const Vector3& corner : w->worldCorners()) {
      Vector3 p = relativeTo ? relativeTo->InverseTransformPoint(corner) : corner;
      // The first corner seeds the box; starting from zero vectors would wrongly pull the origin
      // into it.
      if (!any) {
        vmin = vmax = p;
        any = true;
      } else {
        vmin = Vector3::Min(vmin, p);
        vmax = Vector3::Max(vmax, p);
      }
    }
  }
  for (const Transform* child : t->children())
    GrowByWidgets(relativeTo, child, considerInactive, any, vmin, vmax);
}
}  // namespace

Bounds WidgetMath::CalculateRelativeWidgetBounds(const Transform* relativeTo,
                                                 const Transform* content, bool considerInactive) {
  if (!content) return Bounds();
  bool any = false;
  Vector3 vmin, vmax;
  GrowByWidgets(relativeTo, content, considerInactive, any, vmin, vmax);
  if (!any) return Bounds();
  Bounds b;
  b.SetMinMax(vmin, vmax);
  return b;
}

Bounds WidgetMath::CalculateAbsoluteWidgetBounds(const Transform* content) {
  return CalculateRelativeWidgetBounds(nullptr, content, false);
}

}  // namespace engine
