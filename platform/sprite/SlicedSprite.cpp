/*
 * Builds a nine-part sprite as a grid of 16 vertices whose inner lines sit at the borders. Setters
 * bring their values into range and call Rebuild, which reaches SetGeometry and the other
 * overrides through BaseSprite. Borders are fractions of the drawn rectangle; SetGeometry turns
 * them into widths for the positions and uses them directly for the texture. Bounds, and the
 * collider made from them, depend on the dimensions and the anchor, not on the definition's size.
 */
#include "platform/sprite/SlicedSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sprite/SpriteQuad.h"

namespace engine {

namespace {

// Clamps two opposite borders to [0, 1] and together to at most 1.
void ClampPair(float& a, float& b) {
  // The finite test comes first because std::clamp lets NaN through; infinity also becomes 0, not
  // 1.
  a = std::clamp(std::isfinite(a) ? a : 0.0f, 0.0f, 1.0f);
  b = std::clamp(std::isfinite(b) ? b : 0.0f, 0.0f, 1.0f);
  // Scaling both keeps their ratio: 0.75 and 0.75 become 0.5 and 0.5.
  if (a + b > 1) {
    float total = a + b;
    a /= total;
    b /= total;
  }
}

// Border widths in the sprite's units, shrunk in proportion when they do not fit the span.
void Fit(float& a, float& b, float span) {
  // Borders of 3 and 1 in a span of 2 are halved to 1.5 and 0.5, so the inner lines meet instead
  // of crossing.
  if (a + b > span && a + b > 0) {
    float k = span / (a + b);
    a *= k;
    b *= k;
  }
}

}  // namespace

void SlicedSprite::Rebuild() {
  // Before Awake there is no mesh yet; the stored values are picked up by the build there.
  if (mesh() && collection()) UpdateGeometry();
}

void SlicedSprite::SetDimensions(Vector2 d) {
  // With 0 as the first argument, std::max turns NaN into 0 as well.
  d = Vector2(std::max(0.0f, d.x), std::max(0.0f, d.y));
  if (d == dimensions_) return;
  dimensions_ = d;
  Rebuild();
}

void SlicedSprite::SetBorder(float left, float bottom, float right, float top) {
  ClampPair(left, right);
  ClampPair(bottom, top);
  borderLeft_ = left;
  borderBottom_ = bottom;
  borderRight_ = right;
  borderTop_ = top;
  Rebuild();
}

void SlicedSprite::SetBorderOnly(bool b) {
  if (b == borderOnly_) return;
  borderOnly_ = b;
  Rebuild();
}

void SlicedSprite::SetAnchor(SlicedSpriteAnchor a) {
  if (a == anchor_) return;
  anchor_ = a;
  Rebuild();
}

Vector2 SlicedSprite::Offset() const {
  int a = static_cast<int>(anchor_);
  // The anchor's number encodes column and row, so the enum's order matters: UpperCenter, 7, is
  // column 1 and row 2, which moves a 4 by 2 rectangle by -2 and -2.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  return Vector2(-dimensions_.x * fx, -dimensions_.y * fy);
}

void SlicedSprite::SetGeometry() {
  meshVertices.clear();
  meshUvs.clear();
  meshIndices.clear();
  const SpriteDefinition* d = CurrentSprite();
  SpriteQuad q;
  if (!d || !SpriteQuad::Of(*d, q)) return;
  float l = borderLeft_, r = borderRight_, b = borderBottom_, t = borderTop_;
  // Reflect exposes the border fields directly, past SetBorder, so they are clamped again.
  ClampPair(l, r);
  ClampPair(b, t);
  float w = std::max(0.0f, dimensions_.x), h = std::max(0.0f, dimensions_.y);
  float lw = l * q.size().x, rw = r * q.size().x, bh = b * q.size().y, th = t * q.size().y;
  Fit(lw, rw, w);
  Fit(bh, th, h);
  // With a drawn width of 10, borders 0.2 and 0.3 and a width of 20, xs is 0, 2, 17, 20 and us is
  // 0, 0.2, 0.7, 1. Shrunken borders keep their us, so their texture is squeezed, not cropped.
  const float xs[4] = {0, lw, w - rw, w}, ys[4] = {0, bh, h - th, h};
  const float us[4] = {0, l, 1 - r, 1}, vs[4] = {0, b, 1 - t, 1};
  Vector2 o = Offset();
  Vector3 s = EffectiveScale();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      meshVertices.push_back(Vector3::Scale(Vector3(o.x + xs[col], o.y + ys[row], q.z), s));
      meshUvs.push_back(q.UvAt(us[col], vs[row]));
    }
  bool mirrored = (s.x < 0) != (s.y < 0);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (borderOnly_ && row == 1 && col == 1) continue;
      // The cell's lower-left vertex; i + 1 is to its right, i + 4 above it and i + 5 diagonally
      // opposite.
      std::int32_t i = row * 4 + col;
      if (mirrored)
        meshIndices.insert(meshIndices.end(), {i, i + 1, i + 4, i + 1, i + 5, i + 4});
      else
        meshIndices.insert(meshIndices.end(), {i, i + 4, i + 1, i + 1, i + 4, i + 5});
    }
}

void SlicedSprite::ReshapeBounds() {
  if (!CurrentSprite()) {
    mesh_->SetBounds(Bounds());
    return;
  }
  Vector2 o = Offset();
  Vector3 s = EffectiveScale();
  Vector3 centre(o.x + dimensions_.x / 2, o.y + dimensions_.y / 2, 0);
  mesh_->SetBounds(Bounds(Vector3::Scale(centre, s), Vector3(dimensions_.x * std::abs(s.x),
                                                             dimensions_.y * std::abs(s.y), 0)));
}

int SlicedSprite::GetCurrentVertexCount() const { return CurrentSprite() ? 16 : 0; }

void SlicedSprite::CreateCollider() {
  const SpriteDefinition* d = CurrentSprite();
  if (!d || d->colliderType != SpriteColliderType::Box) return;
  ReshapeBounds();
  auto* box = gameObject()->GetOrAddComponent<BoxCollider>();
  const Bounds& bounds = mesh_->bounds();
  float depth =
      d->colliderVertices.size() >= 2 ? d->colliderVertices[1].z * 2 * std::abs(scale().z) : 0;
  box->SetCenter(bounds.center);
  box->SetSize(Vector3(bounds.size().x, bounds.size().y, depth));
}

void SlicedSprite::Reflect(Fields& f) {
  BaseSprite::Reflect(f);
  f("dimensions", dimensions_)("borderLeft", borderLeft_)("borderBottom", borderBottom_);
  f("borderRight", borderRight_)("borderTop", borderTop_)("borderOnly", borderOnly_)("anchor",
                                                                                     anchor_);
}

}  // namespace engine
