/*
 * Declares an image widget whose picture is a named region of an atlas. The overrides hand that
 * region's data to the base class's fills, backed by a cached lookup that depends on the current
 * atlas and name.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/objects/AssetRef.h"
#include "platform/ui/ImageWidget.h"
#include "platform/ui/WidgetAtlas.h"

namespace engine {

// A widget showing one sprite of an atlas.
class AtlasSprite : public ImageWidget {
  ENGINE_COMPONENT(AtlasSprite, ImageWidget)
 public:
  const WidgetAtlas* atlas() const { return atlas_.get(); }
  void SetAtlas(std::shared_ptr<const WidgetAtlas> atlas);
  const std::string& spriteName() const { return spriteName_; }
  // Shows the named sprite (a name the atlas lacks draws nothing).
  void SetSpriteName(const std::string& name);
  const AtlasSpriteData* GetAtlasSprite() const;

  Material* material() const override;
  const Texture* mainTexture() const override;
  Rect outerUV() const override;
  Rect innerUV() const override;
  Vector4 border() const override;
  Vector2 tileSize() const override;
  float pixelSize() const override;
  Vector4 drawingDimensions() const override;
  // The sprite's own size, padding included.
  void MakePixelPerfect() override;

  void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
              std::vector<Color32>& cols) override;
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;

 private:
  Rect ToUV(float x, float y, float w, float h) const;

  AssetRef<WidgetAtlas> atlasRef_;
  // Shared ownership keeps the atlas alive while sprite_, a plain pointer obtained from it, is in
  // use.
  std::shared_ptr<const WidgetAtlas> atlas_;
  std::string spriteName_;
  mutable const AtlasSpriteData* sprite_ = nullptr;
  // True once sprite_ holds the answer for the current atlas and name, null included; mutable so
  // that const getters can fill the cache.
  mutable bool looked_ = false;
};

}  // namespace engine
