#pragma once

#include "platform/base/Vector3.h"

namespace engine {

// Half-line from origin along direction; the constructor normalizes the direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  Ray(Vector3 newOrigin, Vector3 newDirection)
      : origin(newOrigin), direction(newDirection.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
