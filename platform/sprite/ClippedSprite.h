#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/sprite/BaseSprite.h"

namespace engine {

// A sprite showing only part of itself: the clip rectangle, from clipBottomLeft to clipTopRight
// in fractions (0 to 1) of the sprite's untrimmed bounds, cut from its drawn rectangle as one
// quad whose texture coordinates follow the cut. A clip that misses the drawn part leaves a quad
// of no area.
class ClippedSprite : public BaseSprite {
  ENGINE_COMPONENT(ClippedSprite, BaseSprite)

 public:
  Vector2 clipBottomLeft() const { return clipBottomLeft_; }
  Vector2 clipTopRight() const { return clipTopRight_; }
  // Each corner clamped to [0, 1]; a top-right below the bottom-left is taken as it.
  void SetClip(Vector2 bottomLeft, Vector2 topRight);
  Rect clipRect() const;
  void SetClipRect(const Rect& r);

  void Reflect(Fields& f) override;

 protected:
  void SetGeometry() override;
  void ReshapeBounds() override;
  int GetCurrentVertexCount() const override;
  void CreateCollider() override;

 private:
  // The drawn rectangle in the sprite's space, before scale and flips; false without a sprite.
  bool VisibleRect(Vector2& min, Vector2& max) const;
  Vector2 clipBottomLeft_{0, 0};
  Vector2 clipTopRight_{1, 1};
};

}  // namespace engine
