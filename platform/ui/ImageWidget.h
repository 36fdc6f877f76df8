#pragma once

#include <cstdint>

#include "platform/base/Rect.h"
#include "platform/ui/Widget.h"

namespace engine {

ENGINE_ENUM(ImageType, std::uint8_t, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4)
ENGINE_ENUM(ImageFlip, std::uint8_t, Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3)
ENGINE_ENUM(FillDirection, std::uint8_t, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3,
            Radial360 = 4)
ENGINE_ENUM(AdvancedType, std::uint8_t, Invisible = 0, Sliced = 1, Tiled = 2)

// The common base of the sprite and texture widgets: draws a textured rectangle as one quad
// (simple), nine parts keeping the borders (sliced), repeated tiles (tiled), a part of it by
// fill amount (filled: from the left or bottom, or a pie sweeping clockwise), or sliced with a
// choice per part (advanced); optionally mirrored.
//
// Radial fills: Radial90 sweeps from the left edge around the bottom-left corner to the bottom
// edge, Radial180 from the left around the bottom centre to the right, Radial360 from the top
// around the centre; `invert` shows the other end of the sweep instead.
class ImageWidget : public Widget {
  ENGINE_COMPONENT(ImageWidget, Widget)
 public:
  ImageType type() const { return type_; }
  void SetType(ImageType t);
  ImageFlip flip() const { return flip_; }
  void SetFlip(ImageFlip f);
  FillDirection fillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection d);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool invert() const { return invert_; }
  void SetInvert(bool invert);
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill);
  AdvancedType centerType = AdvancedType::Sliced;
  AdvancedType leftType = AdvancedType::Sliced;
  AdvancedType rightType = AdvancedType::Sliced;
  AdvancedType bottomType = AdvancedType::Sliced;
  AdvancedType topType = AdvancedType::Sliced;

  // What is drawn, from the subclass: texture coordinates of the whole image and of its
  // inside (without the borders), the borders in pixels (left, bottom, right, top) and the
  // pixel size of one tile.
  virtual Rect outerUV() const { return {0, 0, 1, 1}; }
  virtual Rect innerUV() const { return outerUV(); }
  virtual Vector4 border() const { return {}; }
  virtual Vector2 tileSize() const { return localSize(); }
  // Pixel size of one texel (atlases drawn at another density than their texture).
  virtual float pixelSize() const { return 1; }

  int minWidth() const override;
  int minHeight() const override;

  void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
              std::vector<Color32>& cols) override;
  void Reflect(Fields& f) override;

 protected:
  void SimpleFill(std::vector<Vector3>& v, std::vector<Vector2>& u, std::vector<Color32>& c);
  void SlicedFill(std::vector<Vector3>& v, std::vector<Vector2>& u, std::vector<Color32>& c,
                  bool advanced);
  void TiledFill(std::vector<Vector3>& v, std::vector<Vector2>& u, std::vector<Color32>& c);
  void FilledFill(std::vector<Vector3>& v, std::vector<Vector2>& u, std::vector<Color32>& c);

 private:
  Rect FlippedUV(const Rect& r) const;

  ImageType type_ = ImageType::Simple;
  ImageFlip flip_ = ImageFlip::Nothing;
  FillDirection fillDirection_ = FillDirection::Radial360;
  float fillAmount_ = 1;
  bool invert_ = false;
  bool fillCenter_ = true;
};

}  // namespace engine
