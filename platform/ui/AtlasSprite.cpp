/*
 * Looks up a named sprite in an atlas and turns its pixel data into the texture rectangles,
 * borders and sizes that ImageWidget's fills ask for. The lookup is lazy: the setters drop the
 * cached result and mark the widget changed, and the next GetAtlasSprite() searches once and keeps
 * the answer. Without a sprite the getters return neutral defaults and OnFill emits nothing.
 */
#include "platform/ui/AtlasSprite.h"

namespace engine {

void AtlasSprite::Awake() {
  Widget::Awake();
  // An atlas given by SetAtlas before this point is kept; the reflected reference only fills an
  // empty slot.
  if (!atlas_ && atlasRef_) atlas_ = atlasRef_.shared();
}

void AtlasSprite::SetAtlas(std::shared_ptr<const WidgetAtlas> atlas) {
  if (atlas == atlas_) return;
  atlas_ = std::move(atlas);
  // The cached pointer came from the previous atlas, so it has to go together with the flag.
  looked_ = false;
  sprite_ = nullptr;
  MarkAsChanged();
}

void AtlasSprite::SetSpriteName(const std::string& name) {
  // The same name is ignored only once it has been looked up; before that, setting it still marks
  // the widget changed.
  if (name == spriteName_ && looked_) return;
  spriteName_ = name;
  looked_ = false;
  sprite_ = nullptr;
  MarkAsChanged();
}

const AtlasSpriteData* AtlasSprite::GetAtlasSprite() const {
  if (!looked_) {
    // Set whatever the search returns, so that a missing name is remembered as null and not
    // searched for at every call.
    looked_ = true;
    sprite_ = atlas_ ? atlas_->GetSprite(spriteName_) : nullptr;
  }
  return sprite_;
}

Material* AtlasSprite::material() const { return atlas_ ? atlas_->material() : nullptr; }
const Texture* AtlasSprite::mainTexture() const { return atlas_ ? atlas_->texture() : nullptr; }

Rect AtlasSprite::ToUV(float x, float y, float w, float h) const {
  float tw = atlas_ ? static_cast<float>(atlas_->textureWidth()) : 0;
  float th = atlas_ ? static_cast<float>(atlas_->textureHeight()) : 0;
  if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
  // Sprite rectangles count from the top of the image; texture coordinates from the bottom.
  return {x / tw, 1.0f - (y + h) / th, w / tw, h / th};
}

Rect AtlasSprite::outerUV() const {
  const AtlasSpriteData* s = GetAtlasSprite();
  if (!s) return {0, 0, 1, 1};
  return ToUV(static_cast<float>(s->x), static_cast<float>(s->y), static_cast<float>(s->width),
              static_cast<float>(s->height));
}

Rect AtlasSprite::innerUV() const {
  const AtlasSpriteData* s = GetAtlasSprite();
  if (!s) return {0, 0, 1, 1};
  return ToUV(static_cast<float>(s->x + s->borderLeft), static_cast<float>(s->y + s->borderTop),
              static_cast<float>(s->width - s->borderLeft - s->borderRight),
              static_cast<float>(s->height - s->borderTop - s->borderBottom));
}

Vector4 AtlasSprite::border() const {
  const AtlasSpriteData* s = GetAtlasSprite();
  if (!s) return {};
  // The order is left, bottom, right, top, which ImageWidget relies on when it reads x, y, z and
  // w.
  return {static_cast<float>(s->borderLeft), static_cast<float>(s->borderBottom),
          static_cast<float>(s->borderRight), static_cast<float>(s->borderTop)};
}

Vector2 AtlasSprite::tileSize() const {
  const AtlasSpriteData* s = GetAtlasSprite();
  if (!s) return localSize();
  return {static_cast<float>(s->width - s->borderLeft - s->borderRight),
          static_cast<float>(s->height - s->borderTop - s->borderBottom)};
}

float AtlasSprite::pixelSize() const { return atlas_ ? atlas_->pixelSize() : 1.0f; }

Vector4 AtlasSprite::drawingDimensions() const {
  Vector4 d = ImageWidget::drawingDimensions();
  const AtlasSpriteData* s = GetAtlasSprite();
  if (!s || !s->hasPadding() || type() == ImageType::Tiled) return d;
  // A trimmed sprite draws inside its padding, scaled with the widget.
  float fullW = static_cast<float>(s->width + s->paddingLeft + s->paddingRight);
  float fullH = static_cast<float>(s->height + s->paddingTop + s->paddingBottom);
  // For example, a sprite 80 wide with 20 of left padding has a full width of 100; on a widget 200
  // wide kx is 2, so drawing starts 40 in from the left.
  float kx = (d.z - d.x) / fullW, ky = (d.w - d.y) / fullH;
  float l = static_cast<float>(s->paddingLeft) * kx, r = static_cast<float>(s->paddingRight) * kx;
  float b = static_cast<float>(s->paddingBottom) * ky, t = static_cast<float>(s->paddingTop) * ky;
  bool fh = flip() == ImageFlip::Horizontally || flip() == ImageFlip::Both;
  bool fv = flip() == ImageFlip::Vertically || flip() == ImageFlip::Both;
  // The empty margins mirror with the picture, so a flip exchanges them.
  if (fh) std::swap(l, r);
  if (fv) std::swap(b, t);
  return {d.x + l, d.y + b, d.z - r, d.w - t};
}

void AtlasSprite::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  const AtlasSpriteData* s = GetAtlasSprite();
  // These types keep the size the base call chose; the others get the sprite's size times the
  // atlas's pixel size.
  if (!s || type() == ImageType::Sliced || type() == ImageType::Tiled ||
      type() == ImageType::Advanced)
    return;
  float ps = pixelSize();
  SetDimensions(
      Mathf::RoundToInt(static_cast<float>(s->width + s->paddingLeft + s->paddingRight) * ps),
      Mathf::RoundToInt(static_cast<float>(s->height + s->paddingTop + s->paddingBottom) * ps));
}

void AtlasSprite::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                         std::vector<Color32>& cols) {
  if (!GetAtlasSprite()) return;
  ImageWidget::OnFill(verts, uvs, cols);
}

void AtlasSprite::Reflect(Fields& f) {
  ImageWidget::Reflect(f);
  f("atlas", atlasRef_)("spriteName", spriteName_);
}

}  // namespace engine
