#pragma once

#include "platform/base/Bounds.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace engine {

class Transform;

// Layout arithmetic shared by the widgets, panels and movers.
class WidgetMath {
 public:
  // The springs step once per millisecond of the frame (up to a second, rounded half to even):
  // SpringLerp covers strength / 1000 of the remaining distance at each step; SpringDampen
  // keeps (1 - strength / 1000) of the velocity at each step and returns the distance it
  // carries, at 0.06 units per step and unit of velocity.
  // The share of the remaining distance a spring of `strength` covers in `deltaTime` seconds.
  static float SpringLerp(float strength, float deltaTime);
  static float SpringLerp(float from, float to, float strength, float deltaTime);
  static Vector3 SpringLerp(const Vector3& from, const Vector3& to, float strength,
                            float deltaTime);
  // Dampens a velocity over `deltaTime`; returns the distance it carries in that time.
  static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);

  // Offset that brings rect min..max inside area min..max (a rect larger than the area is moved
  // to cover it instead), per axis.
  static Vector2 ConstrainRect(const Vector2& minRect, const Vector2& maxRect,
                               const Vector2& minArea, const Vector2& maxArea);

  // Box around the widgets under `content` (itself included), in the space of `relativeTo`.
  // Empty box at the origin when there are none.
  static Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                              bool considerInactive = false);
  // The same box in world space.
  static Bounds CalculateAbsoluteWidgetBounds(const Transform* content);
};

}  // namespace engine
