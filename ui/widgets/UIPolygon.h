#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/curves/Ease.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/objects/AssetRef.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetAtlas.h"

namespace varnos {

// A filled polygon of 3 or more corners, the shape of a radar chart: the corners lie evenly on a
// circle of half the widget's width around the middle of the widget, corner 0 straight up and
// the others clockwise, each pulled towards a centre point by a ratio of its own. Corners keep
// their own colours; the centre takes the widget's colour and alpha. The area is textured from
// one atlas sprite. Each corner is one triangle drawn as a quad whose last two vertices meet.
class UIPolygon : public engine::Widget {
  ENGINE_COMPONENT(UIPolygon, engine::Widget)

 public:
  static constexpr int minSides = 3;
  static constexpr int maxSides = 36;

  const engine::WidgetAtlas* atlas() const { return mAtlas.get(); }
  void SetAtlas(std::shared_ptr<const engine::WidgetAtlas> atlas);
  const std::string& spriteName() const { return mSpriteName; }
  void SetSpriteName(const std::string& name);
  // Caches the sprite (or, with none, drops the cache and takes its name).
  void SetAtlasSprite(const engine::AtlasSpriteData* sprite);
  // The cached sprite, else the named one, else the atlas's first.
  const engine::AtlasSpriteData* GetAtlasSprite();
  bool isValid() { return GetAtlasSprite() != nullptr; }

  int sides() const { return mSides; }
  // Below 3 becomes 3; the corner lists follow at the next initialisation.
  void SetSides(int sides);
  const engine::Vector2& centerOffset() const { return mCentreOffset; }
  void SetCenterOffset(const engine::Vector2& offset);
  void SetSidesRatio(int side, float ratio);
  void SetSidesColor(int side, const engine::Color& color);
  // 0 and white for a corner outside the lists.
  float GetSideRatio(int side) const;
  engine::Color GetSideColor(int side) const;
  // Tweens the listed corners to their ratios: (corner, ratio) pairs.
  void SetTweenPolygon(float duration, const std::vector<std::pair<int, float>>& pairs,
                       Ease::Type easing);

  const engine::Rect& outerUV() const { return mOuterUV; }
  const engine::Rect& innerUV() const { return mInnerUV; }

  engine::Material* material() const override;
  const engine::Texture* mainTexture() const override;
  engine::Vector4 drawingDimensions() const override;
  // Square: the smaller of the sprite's width and height, when there is a texture.
  void MakePixelPerfect() override;
  void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
              std::vector<engine::Color32>& cols) override;
  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::AssetRef<engine::WidgetAtlas> atlasRef_;
  std::shared_ptr<const engine::WidgetAtlas> mAtlas;
  std::string mSpriteName;
  std::int32_t mSides = 3;
  std::vector<float> mSidesRatio;
  std::vector<engine::Color> mVertexColor;
  engine::Vector2 mCentreOffset;
  const engine::AtlasSpriteData* mSprite = nullptr;
  engine::Rect mOuterUV{0, 0, 0, 0};
  engine::Rect mInnerUV{0, 0, 0, 0};
  bool mSpriteSet = false;
};

}  // namespace varnos
