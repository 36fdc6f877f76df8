/*
 * Builds a single quad for the part of a sprite that lies inside a clip rectangle. A new clip is
 * brought into range, stored and followed by a rebuild through BaseSprite, which calls the
 * overrides here. Vertices and bounds both come from VisibleRect, which cuts the clip against the
 * drawn rectangle. The box collider is taken from those bounds, so it shrinks with the clip.
 */
#include "platform/sprite/ClippedSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sprite/SpriteQuad.h"

namespace engine {

namespace {
Vector2 Clamp01(Vector2 v) {
  return Vector2(std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f));
}
}  // namespace

void ClippedSprite::SetClip(Vector2 bottomLeft, Vector2 topRight) {
  bottomLeft = Clamp01(bottomLeft);
  topRight = Clamp01(topRight);
  // With 0.7 at the bottom left and 0.4 at the top right, the latter becomes 0.7: an empty clip,
  // not an inverted one.
  topRight = Vector2(std::max(topRight.x, bottomLeft.x), std::max(topRight.y, bottomLeft.y));
  if (bottomLeft == clipBottomLeft_ && topRight == clipTopRight_) return;
  clipBottomLeft_ = bottomLeft;
  clipTopRight_ = topRight;
  if (mesh() && collection()) UpdateGeometry();
}

Rect ClippedSprite::clipRect() const {
  return Rect::MinMaxRect(clipBottomLeft_.x, clipBottomLeft_.y, clipTopRight_.x, clipTopRight_.y);
}

void ClippedSprite::SetClipRect(const Rect& r) {
  SetClip(Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMax()));
}

bool ClippedSprite::VisibleRect(Vector2& min, Vector2& max) const {
  const SpriteDefinition* d = CurrentSprite();
  SpriteQuad q;
  if (!d || !SpriteQuad::Of(*d, q)) return false;
  // The clip is measured on the untrimmed cell; a definition without one uses its drawn part.
  Vector2 size(d->untrimmedBoundsSize.x, d->untrimmedBoundsSize.y);
  Vector2 origin(d->untrimmedBoundsCenter.x - size.x / 2, d->untrimmedBoundsCenter.y - size.y / 2);
  if (size.x <= 0 || size.y <= 0) {
    size = q.size();
    origin = q.min;
  }
  // Say the cell spans 0 to 10 and the drawn part 2 to 8. A clip of 0.25 to 0.5 gives 2.5 to 5;
  // one of 0 to 0.1 gives 2 to 2, since the upper end may not fall below min.
  Vector2 lo = origin + size * clipBottomLeft_, hi = origin + size * clipTopRight_;
  min = Vector2(std::clamp(lo.x, q.min.x, q.max.x), std::clamp(lo.y, q.min.y, q.max.y));
  max = Vector2(std::clamp(hi.x, min.x, q.max.x), std::clamp(hi.y, min.y, q.max.y));
  return true;
}

void ClippedSprite::SetGeometry() {
  meshVertices.clear();
  meshUvs.clear();
  meshIndices.clear();
  const SpriteDefinition* d = CurrentSprite();
  SpriteQuad q;
  Vector2 min, max;
  if (!d || !SpriteQuad::Of(*d, q) || !VisibleRect(min, max)) return;
  Vector3 s = EffectiveScale();
  Vector2 span = q.size();
  for (int corner = 0; corner < 4; ++corner) {
    // Bit 0 of the corner picks right and bit 1 picks top. Texture coordinates use the position
    // before scaling, so a flip moves the vertices but not the texture cut.
    Vector2 p(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y);
    meshVertices.push_back(Vector3::Scale(Vector3(p.x, p.y, q.z), s));
    meshUvs.push_back(q.UvAt(span.x > 0 ? (p.x - q.min.x) / span.x : 0,
                             span.y > 0 ? (p.y - q.min.y) / span.y : 0));
  }
  meshIndices = {0, 2, 1, 1, 2, 3};
  if ((s.x < 0) != (s.y < 0)) meshIndices = {0, 1, 2, 1, 3, 2};
}

void ClippedSprite::ReshapeBounds() {
  Vector2 min, max;
  if (!VisibleRect(min, max)) {
    mesh_->SetBounds(Bounds());
    return;
  }
  Vector3 s = EffectiveScale();
  Vector3 centre((min.x + max.x) / 2, (min.y + max.y) / 2, 0);
  mesh_->SetBounds(Bounds(Vector3::Scale(centre, s), Vector3((max.x - min.x) * std::abs(s.x),
                                                             (max.y - min.y) * std::abs(s.y), 0)));
}

int ClippedSprite::GetCurrentVertexCount() const { return CurrentSprite() ? 4 : 0; }

void ClippedSprite::CreateCollider() {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || d->colliderType != SpriteColliderType::Box) return;
  // The box below is read from the mesh's bounds, so they must be current. Just the depth comes
  // from the definition, as twice its half size, or 0 without one.
  ReshapeBounds();
  auto* box = gameObject()->GetOrAddComponent<BoxCollider>();
  const Bounds& b = mesh_->bounds();
  box->SetCenter(b.center);
  box->SetSize(Vector3(
      b.size().x, b.size().y,
      d->colliderVertices.size() >= 2 ? d->colliderVertices[1].z * 2 * std::abs(scale().z) : 0));
}

void ClippedSprite::Reflect(Fields& f) {
  BaseSprite::Reflect(f);
  f("clipBottomLeft", clipBottomLeft_)("clipTopRight", clipTopRight_);
}

}  // namespace engine
