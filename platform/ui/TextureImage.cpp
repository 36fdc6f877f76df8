/*
 * Puts one texture, cut by a UV rectangle, behind the quad building of ImageWidget. Each setter
 * marks the widget changed, and all but the border setter first return early on an equal value.
 * Without a texture no geometry is emitted.
 */
#include "platform/ui/TextureImage.h"

#include <cmath>

namespace engine {

void TextureImage::Awake() {
  Widget::Awake();
  // A texture set in code before Awake wins over the one from the reflected reference.
  if (!texture_ && textureRef_) texture_ = textureRef_.shared();
}

void TextureImage::SetMainTexture(std::shared_ptr<const Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  MarkAsChanged();
}

void TextureImage::SetMaterial(std::shared_ptr<Material> m) {
  if (m == material_) return;
  material_ = std::move(m);
  MarkAsChanged();
}

void TextureImage::SetUVRect(const Rect& r) {
  if (r == uvRect_) return;
  uvRect_ = r;
  MarkAsChanged();
}

void TextureImage::SetBorder(const Vector4& b) {
  border_ = b;
  MarkAsChanged();
}

Vector2 TextureImage::tileSize() const {
  if (!texture_) return localSize();
  // A mirrored rectangle has a negative size, hence the absolute values: a 256 pixel wide texture
  // with a uvRect width of -0.5 gives 128.
  return {static_cast<float>(texture_->width()) * std::fabs(uvRect_.width),
          static_cast<float>(texture_->height()) * std::fabs(uvRect_.height)};
}

void TextureImage::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (!texture_ || type() == ImageType::Sliced || type() == ImageType::Tiled) return;
  Vector2 s = tileSize();
  SetDimensions(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}

void TextureImage::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                          std::vector<Color32>& cols) {
  if (!texture_) return;
  ImageWidget::OnFill(verts, uvs, cols);
}

void TextureImage::Reflect(Fields& f) {
  ImageWidget::Reflect(f);
  f("mainTexture", textureRef_)("material", material_)("uvRect", uvRect_)("border", border_);
}

}  // namespace engine
