/*
 * Reduces a sprite's mesh to its bounding rectangle in x and y with a texture coordinate per
 * corner, which UvAt then blends for points inside.
 */
#include "platform/sprite/SpriteQuad.h"

#include <algorithm>

namespace engine {

bool SpriteQuad::Of(const SpriteDefinition& d, SpriteQuad& out) {
  if (d.positions.empty() || d.uvs.size() != d.positions.size()) return false;
  out.min = out.max = Vector2(d.positions[0].x, d.positions[0].y);
  // The quad is flat: the first vertex gives the depth for all of it.
  out.z = d.positions[0].z;
  for (const Vector3& p : d.positions) {
    out.min = Vector2(std::min(out.min.x, p.x), std::min(out.min.y, p.y));
    out.max = Vector2(std::max(out.max.x, p.x), std::max(out.max.y, p.y));
  }
  auto nearest = [&d](Vector2 corner) {
    std::size_t best = 0;
    float bestDistance = -1;
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
      float dx = d.positions[i].x - corner.x, dy = d.positions[i].y - corner.y;
      float distance = dx * dx + dy * dy;
      // The negative start accepts the first vertex; after that, ties keep the earlier one.
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    return d.uvs[best];
  };
  out.uv00 = nearest(out.min);
  out.uv10 = nearest(Vector2(out.max.x, out.min.y));
  out.uv01 = nearest(Vector2(out.min.x, out.max.y));
  out.uv11 = nearest(out.max);
  return true;
}

// With corners (0,0), (0,1), (1,0), (1,1), a rotated sprite, s = 0.25 and t = 0.5 blend (0,0.25)
// and (1,0.25) into (0.5,0.25).
Vector2 SpriteQuad::UvAt(float s, float t) const {
  Vector2 bottom = uv00 + (uv10 - uv00) * s;
  Vector2 top = uv01 + (uv11 - uv01) * s;
  return bottom + (top - bottom) * t;
}

}  // namespace engine
