#pragma once

#include <memory>

#include "platform/objects/AssetRef.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/ImageWidget.h"

namespace engine {

// A widget showing a whole texture, or the part `uvRect` of it: an image file, or a render
// texture a camera draws into (actor previews). Without a material of its own it draws through
// the UI's default material.
class TextureImage : public ImageWidget {
  ENGINE_COMPONENT(TextureImage, ImageWidget)
 public:
  const Texture* mainTexture() const override { return texture_.get(); }
  void SetMainTexture(std::shared_ptr<const Texture> texture);
  Material* material() const override { return material_.get(); }
  void SetMaterial(std::shared_ptr<Material> m);
  const Rect& uvRect() const { return uvRect_; }
  void SetUVRect(const Rect& r);
  void SetBorder(const Vector4& b);

  Rect outerUV() const override { return uvRect_; }
  Vector4 border() const override { return border_; }
  Vector2 tileSize() const override;
  // The texture's size (of the shown part).
  void MakePixelPerfect() override;
  void OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
              std::vector<Color32>& cols) override;
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;

 private:
  AssetRef<Texture2D> textureRef_;
  std::shared_ptr<const Texture> texture_;
  std::shared_ptr<Material> material_;
  Rect uvRect_{0, 0, 1, 1};
  Vector4 border_;
};

}  // namespace engine
