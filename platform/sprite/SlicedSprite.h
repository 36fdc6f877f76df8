#pragma once

#include <cstdint>

#include "platform/base/EnumInfo.h"
#include "platform/base/Vector2.h"
#include "platform/sprite/BaseSprite.h"

namespace engine {

ENGINE_ENUM(SlicedSpriteAnchor, std::uint8_t, LowerLeft = 0, LowerCenter = 1, LowerRight = 2,
            MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, UpperLeft = 6, UpperCenter = 7,
            UpperRight = 8)

// A sprite stretched to `dimensions` (in the sprite's units) in nine parts: the borders, given
// as fractions (0 to 1) of the sprite's drawn rectangle, keep their size at the corners and
// stretch along the edges, the middle stretches both ways (or is left out, borderOnly). Borders
// wider than the dimensions shrink in proportion until they meet. A 4 by 4 grid of vertices,
// row by row from the bottom; the anchor names the point of the rectangle at the origin.
class SlicedSprite : public BaseSprite {
  ENGINE_COMPONENT(SlicedSprite, BaseSprite)

 public:
  Vector2 dimensions() const { return dimensions_; }
  // Each side at least 0.
  void SetDimensions(Vector2 d);
  float borderLeft() const { return borderLeft_; }
  float borderRight() const { return borderRight_; }
  float borderBottom() const { return borderBottom_; }
  float borderTop() const { return borderTop_; }
  // Each clamped to [0, 1]; opposite borders together to at most 1.
  void SetBorder(float left, float bottom, float right, float top);
  bool borderOnly() const { return borderOnly_; }
  void SetBorderOnly(bool b);
  SlicedSpriteAnchor anchor() const { return anchor_; }
  void SetAnchor(SlicedSpriteAnchor a);

  void Reflect(Fields& f) override;

 protected:
  void SetGeometry() override;
  void ReshapeBounds() override;
  int GetCurrentVertexCount() const override;
  void CreateCollider() override;

 private:
  void Rebuild();
  // The rectangle's lower-left corner relative to the origin.
  Vector2 Offset() const;
  Vector2 dimensions_{1, 1};
  float borderLeft_ = 0, borderBottom_ = 0, borderRight_ = 0, borderTop_ = 0;
  bool borderOnly_ = false;
  SlicedSpriteAnchor anchor_ = SlicedSpriteAnchor::LowerLeft;
};

}  // namespace engine
