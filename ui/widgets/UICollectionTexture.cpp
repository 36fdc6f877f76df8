/*
 * Turns a sprite definition, chosen by collection and id, into widget geometry. Changing either
 * one fetches the texture of the definition's material, and OnFill fetches it again before
 * FillMesh appends the quads. A material and a shader set by hand exclude each other: setting one
 * drops the other. The setters return early on an equal value and otherwise mark the widget
 * changed, except that SetCollection leaves the marking to SetMainTexture. Fixed aspect works
 * apart from the sprite geometry, by adjusting the draw region on each Update.
 */
#include "ui/widgets/UICollectionTexture.h"

#include <string_view>

#include "platform/base/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "render/sprite/GameSpriteDefinition.h"

namespace varnos {

namespace {
// The lowest bit is 1 for odd values, so 65 becomes 66 and 64 stays.
int UpToEven(int v) { return v + (v & 1); }
}  // namespace

void UICollectionTexture::Reflect(engine::Fields& f) {
  ImageWidget::Reflect(f);
  f("mRect", mRect)("mMat", mMat)("mBorder", mBorder)("mFixedAspect", mFixedAspect);
  f("mCollectionData", mCollectionData)("mSpriteId", mSpriteId);
  f("mSpriteScaleX", mSpriteScaleX)("mSpriteScaleY", mSpriteScaleY);
}

const engine::SpriteDefinition* UICollectionTexture::definition() const {
  return mCollectionData ? mCollectionData->Definition(mSpriteId) : nullptr;
}

std::shared_ptr<const engine::Texture> UICollectionTexture::DefinitionTexture() const {
  const engine::SpriteDefinition* def = definition();
  if (!def) return nullptr;
  std::shared_ptr<engine::Material> m = mCollectionData->GetMaterial(def->materialId);
  return m ? m->mainTexture() : nullptr;
}

void UICollectionTexture::SetCollection(
    std::shared_ptr<const engine::SpriteCollectionData> collection) {
  if (collection == mCollectionData) return;
  mCollectionData = std::move(collection);
  // When the new collection yields no texture for the current id, the previous texture stays set.
  if (auto t = DefinitionTexture()) SetMainTexture(std::move(t));
}

void UICollectionTexture::SetSpriteId(int id) {
  if (id == mSpriteId) return;
  mSpriteId = id;
  if (auto t = DefinitionTexture()) SetMainTexture(std::move(t));
  MarkAsChanged();
  // Raised last, so that a listener calling definition() already gets the new sprite. Setting the
  // same id again returns above and raises nothing.
  if (spriteChange) spriteChange(mCollectionData.get(), mSpriteId);
}

void UICollectionTexture::SetScale(float x, float y) {
  if (x == mSpriteScaleX && y == mSpriteScaleY) return;
  MarkAsChanged();
  mSpriteScaleX = x;
  mSpriteScaleY = y;
}

const engine::Texture* UICollectionTexture::mainTexture() const {
  // A texture set on the widget takes precedence over the material's own.
  if (mTexture) return mTexture.get();
  if (mMat) {
    if (auto t = mMat->mainTexture()) return t.get();
  }
  return nullptr;
}

void UICollectionTexture::SetMainTexture(std::shared_ptr<const engine::Texture> texture) {
  if (texture == mTexture) return;
  mTexture = std::move(texture);
  // -1 means not yet determined; premultipliedAlpha works it out again on its next call.
  mPMA = -1;
  MarkAsChanged();
}

engine::Material* UICollectionTexture::material() const {
  return mMat ? mMat.get() : shaderMaterial_.get();
}

void UICollectionTexture::SetMaterial(std::shared_ptr<engine::Material> material) {
  if (material == mMat) return;
  // The shader and the material built for it are dropped, so that material() and shader() both
  // answer from the new material; passing null leaves the widget with neither.
  mShader = nullptr;
  shaderMaterial_.reset();
  mMat = std::move(material);
  mPMA = -1;
  MarkAsChanged();
}

const engine::Shader* UICollectionTexture::shader() const {
  if (mMat && mMat->shader()) return mMat->shader();
  if (mShader) return mShader;
  // The fallback is looked up once and shared by all widgets of this class.
  static const engine::Shader* fallback = engine::Shader::Find(kDefaultShader);
  return fallback;
}

void UICollectionTexture::SetShader(const engine::Shader* s) {
  if (s == mShader) return;
  mPMA = -1;
  mShader = s;
  mMat.reset();
  // SetShader builds its own material here because material() has to return something that carries
  // the shader when mMat is empty.
  shaderMaterial_ = s ? engine::Material::Create(s) : nullptr;
  MarkAsChanged();
}

bool UICollectionTexture::premultipliedAlpha() const {
  if (mPMA == -1) {
    const engine::Material* m = material();
    // The answer comes from the shader's name containing "Premultiplied" and is cached, since this
    // search would otherwise run on each call. No material or no shader counts as 0.
    mPMA =
        m && m->shader() &&
                std::string_view(m->shader()->name).find("Premultiplied") != std::string_view::npos
            ? 1
            : 0;
  }
  return mPMA == 1;
}

void UICollectionTexture::SetBorder(const engine::Vector4& border) {
  if (border == mBorder) return;
  mBorder = border;
  MarkAsChanged();
}

void UICollectionTexture::SetUVRect(const engine::Rect& rect) {
  if (rect.x == mRect.x && rect.y == mRect.y && rect.width == mRect.width &&
      rect.height == mRect.height)
    return;
  mRect = rect;
  MarkAsChanged();
}

void UICollectionTexture::SetFixedAspect(bool fixed) {
  if (fixed == mFixedAspect) return;
  mFixedAspect = fixed;
  // Resets the region to the full widget, so switching the mode off leaves no margins from
  // ApplyFixedAspect; switching it on gets new ones at the next Update.
  SetDrawRegion({0, 0, 1, 1});
  MarkAsChanged();
}

engine::Vector4 UICollectionTexture::drawingDimensions() const {
  engine::Vector2 po = pivotOffset();
  float w = static_cast<float>(width()), h = static_cast<float>(height());
  float x0 = -po.x * w, y0 = -po.y * h;
  float x1 = x0 + w, y1 = y0 + h;
  const engine::Texture* tex = mainTexture();
  if (tex && type() != engine::ImageType::Tiled) {
    int tw = tex->width(), th = tex->height();
    float padX = 0, padY = 0;
    if ((type() == engine::ImageType::Simple || type() == engine::ImageType::Filled) && tw > 0 &&
        th > 0) {
      // An odd texture size leaves out one texel's worth of the widget: a texture 65 wide on a
      // widget 130 wide gives padX = 2. The strip comes off the right or top, or off the opposite
      // side when flipped.
      if (tw & 1) padX = w / static_cast<float>(tw);
      if (th & 1) padY = h / static_cast<float>(th);
    }
    bool fh = flip() == engine::ImageFlip::Horizontally || flip() == engine::ImageFlip::Both;
    bool fv = flip() == engine::ImageFlip::Vertically || flip() == engine::ImageFlip::Both;
    if (fh)
      x0 += padX;
    else
      x1 -= padX;
    if (fv)
      y0 += padY;
    else
      y1 -= padY;
  }
  float bw = mFixedAspect ? 0 : mBorder.x + mBorder.z;
  float bh = mFixedAspect ? 0 : mBorder.y + mBorder.w;
  const engine::Vector4& r = drawRegion();
  // The border width stays between the two edges even for an empty region. With x0 = 0, x1 = 100
  // and bw = 10, a region from 0.5 to 0.5 gives 45 and 55, while 0 to 1 gives the full 0 and 100.
  return {engine::Mathf::Lerp(x0, x1 - bw, r.x), engine::Mathf::Lerp(y0, y1 - bh, r.y),
          engine::Mathf::Lerp(x0 + bw, x1, r.z), engine::Mathf::Lerp(y0 + bh, y1, r.w)};
}

void UICollectionTexture::MakePixelPerfect() {
  Widget::MakePixelPerfect();
  if (type() == engine::ImageType::Tiled) return;
  const engine::Texture* tex = mainTexture();
  if (!tex) return;
  bool noBorder = mBorder.x == 0 && mBorder.y == 0 && mBorder.z == 0 && mBorder.w == 0;
  // Sliced or other types with a border keep the size that the base class gave them.
  if (type() == engine::ImageType::Simple || type() == engine::ImageType::Filled || noBorder)
    SetDimensions(UpToEven(tex->width()), UpToEven(tex->height()));
}

void UICollectionTexture::Update() {
  ImageWidget::Update();
  ApplyFixedAspect();
}

void UICollectionTexture::ApplyFixedAspect() {
  const engine::Texture* tex = mainTexture();
  if (!mFixedAspect || !tex) return;
  int tw = UpToEven(tex->width()), th = UpToEven(tex->height());
  float w = static_cast<float>(width()), h = static_cast<float>(height());
  if (th <= 0 || h <= 0 || w <= 0) return;
  float ta = static_cast<float>(tw) / static_cast<float>(th);
  float wa = w / h;
  // The texture is narrower than the widget, so the margins go left and right: a 100 by 100
  // texture in a 200 by 100 widget gives x = 0.25 and a region from 0.25 to 0.75. The other branch
  // does the same for top and bottom.
  if (ta < wa) {
    float x = (w - h * ta) / w * 0.5f;
    SetDrawRegion({x, 0, 1 - x, 1});
  } else {
    float y = (h - w / ta) / h * 0.5f;
    SetDrawRegion({0, y, 1, 1 - y});
  }
}

void UICollectionTexture::OnFill(std::vector<engine::Vector3>& verts,
                                 std::vector<engine::Vector2>& uvs,
                                 std::vector<engine::Color32>& cols) {
  const engine::SpriteDefinition* def = definition();
  if (!def) return;
  auto t = DefinitionTexture();
  if (!t) return;
  SetMainTexture(std::move(t));
  FillMesh(*def, verts, uvs, cols);
}

void UICollectionTexture::FillMesh(const engine::SpriteDefinition& def,
                                   std::vector<engine::Vector3>& verts,
                                   std::vector<engine::Vector2>& uvs,
                                   std::vector<engine::Color32>& cols) const {
  std::size_t n = def.positions.size();
  // Corners come in groups of four with one texture coordinate each; data that breaks this adds no
  // vertices.
  if (n % 4 != 0 || def.uvs.size() != n) return;
  static constexpr std::size_t kOrder[4] = {0, 2, 3, 1};
  engine::Vector3 s = GameSpriteDefinition::Of(def).scale;
  // A zero scale in the data would put the sprite at infinity.
  if (s.x == 0) s.x = 1;
  if (s.y == 0) s.y = 1;
  if (s.z == 0) s.z = 1;
  engine::Color32 c = color();
  for (std::size_t k = 0; k < n; ++k) {
    // Reorders the corners within each quad: k = 5 reads source 4 + 2 = 6. Position and texture
    // coordinate use the same source index, so they stay paired.
    std::size_t src = 4 * (k / 4) + kOrder[k % 4];
    engine::Vector3 p = def.positions[src] * kUnitsPerSpriteUnit;
    // A position of 1.5 becomes 30 widget units, and with a widget scale of 2 and a definition
    // scale of 1 it ends at 60.
    p.x = p.x * mSpriteScaleX / s.x;
    p.y = p.y * mSpriteScaleY / s.y;
    p.z = p.z / s.z;
    verts.push_back(p);
    uvs.push_back(def.uvs[src]);
    cols.push_back(c);
  }
}

}  // namespace varnos
