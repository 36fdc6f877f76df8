#pragma once

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/sprite/SpriteDefinition.h"

namespace engine {

// A definition seen as the rectangle its positions span, with the texture coordinates at its
// four corners (taken from the vertices nearest them), so that any point of the rectangle gets
// its coordinate by bilinear blending: atlas rotation needs no special case.
struct SpriteQuad {
  Vector2 min, max;
  Vector2 uv00, uv10, uv01, uv11;  // lower-left, lower-right, upper-left, upper-right
  float z = 0;

  // False for a definition without positions.
  static bool Of(const SpriteDefinition& d, SpriteQuad& out);
  // s and t run from 0 to 1 over the rectangle.
  Vector2 UvAt(float s, float t) const;
  Vector2 size() const { return max - min; }
};

}  // namespace engine
