/*
 * Draws a textured polygon as a fan of degenerate quads around a movable centre, with a ratio and
 * a colour for each corner. Setters store a value and call MarkAsChanged, and OnFill later turns
 * the stored state into vertices, texture coordinates and colours. The sprite is held as a name
 * plus a cached pointer, with mSpriteSet telling GetAtlasSprite whether the pointer may be used.
 * Update drops that pointer on a change, so OnFill resolves the name again. Awake must raise
 * mSides to its minimum before OnEnable sizes the corner lists from it.
 */
#include "ui/widgets/UIPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Mathf.h"
#include "platform/render/Texture.h"
#include "ui/widgets/TweenPolygon.h"

namespace varnos {

void UIPolygon::Reflect(engine::Fields& f) {
  Widget::Reflect(f);
  f("atlas", atlasRef_)("spriteName", mSpriteName)("sides", mSides);
  f("sidesRatio", mSidesRatio)("vertexColor", mVertexColor)("centreOffset", mCentreOffset);
}

void UIPolygon::Awake() {
  Widget::Awake();
  // An atlas already given through SetAtlas wins over the reflected reference.
  if (!mAtlas && atlasRef_) mAtlas = atlasRef_.shared();
  if (mSides < minSides) mSides = minSides;
}

void UIPolygon::OnEnable() {
  Widget::OnEnable();
  std::size_t n = static_cast<std::size_t>(mSides);
  // Existing entries keep their values, new corners start at full ratio and white, and a lower
  // side count cuts the tail off.
  mSidesRatio.resize(n, 1.0f);
  mVertexColor.resize(n, engine::Color::white());
}

void UIPolygon::Update() {
  Widget::Update();
  // The fill looks the sprite up again by name after every change.
  if (isChanged() || !mSpriteSet) {
    // Setting the flag ends the repetition: left false, it would make this branch run and mark the
    // widget changed on every Update.
    mSpriteSet = true;
    mSprite = nullptr;
    MarkAsChanged();
  }
}

void UIPolygon::SetAtlas(std::shared_ptr<const engine::WidgetAtlas> atlas) {
  if (atlas == mAtlas) return;
  mAtlas = std::move(atlas);
  mSpriteSet = false;
  // The cached pointer refers to an entry of the previous atlas, so it must not outlive the
  // switch.
  mSprite = nullptr;
  if (mSpriteName.empty()) {
    if (mAtlas && !mAtlas->sprites().empty()) {
      SetAtlasSprite(&mAtlas->sprites().front());
      mSpriteName = mAtlas->sprites().front().name;
    }
  } else {
    std::string name = mSpriteName;
    // SetSpriteName returns early when the name is unchanged, so the name is cleared first to
    // force a new lookup in the new atlas.
    mSpriteName.clear();
    SetSpriteName(name);
  }
  MarkAsChanged();
}

void UIPolygon::SetSpriteName(const std::string& name) {
  if (name == mSpriteName) return;
  mSpriteName = name;
  mSprite = nullptr;
  mSpriteSet = false;
  MarkAsChanged();
}

void UIPolygon::SetAtlasSprite(const engine::AtlasSpriteData* sprite) {
  MarkAsChanged();
  mSpriteSet = true;
  if (sprite) {
    mSprite = sprite;
    mSpriteName = sprite->name;
  } else {
    // The name is read before the pointer is dropped; with nothing cached it becomes empty.
    mSpriteName = mSprite ? mSprite->name : std::string();
    mSprite = nullptr;
  }
}

// A cached sprite is returned only while mSpriteSet holds. Otherwise the name is looked up, and a
// name the atlas lacks gives null rather than the first sprite, which stands in only for an empty
// name.
const engine::AtlasSpriteData* UIPolygon::GetAtlasSprite() {
  if (!mSpriteSet)
    mSprite = nullptr;
  else if (mSprite)
    return mSprite;
  if (!mAtlas) return mSprite;
  if (!mSpriteName.empty()) {
    const engine::AtlasSpriteData* s = mAtlas->GetSprite(mSpriteName);
    if (!s) return nullptr;
    SetAtlasSprite(s);
  }
  if (!mSprite && !mAtlas->sprites().empty()) {
    const engine::AtlasSpriteData& first = mAtlas->sprites().front();
    if (first.name.empty()) return nullptr;
    SetAtlasSprite(&first);
    mSpriteName = first.name;
  }
  return mSprite;
}

void UIPolygon::SetSides(int sides) {
  // Clamping comes before the comparison, so asking a triangle for 1 side changes nothing and
  // causes no refill.
  sides = std::max(sides, static_cast<int>(minSides));
  if (sides == mSides) return;
  mSides = sides;
  MarkAsChanged();
}

void UIPolygon::SetCenterOffset(const engine::Vector2& offset) {
  mCentreOffset = offset;
  MarkAsChanged();
}

void UIPolygon::SetSidesRatio(int side, float ratio) {
  if (side < 0 || static_cast<std::size_t>(side) >= mSidesRatio.size()) return;
  mSidesRatio[static_cast<std::size_t>(side)] = ratio;
  MarkAsChanged();
}

void UIPolygon::SetSidesColor(int side, const engine::Color& color) {
  if (side < 0 || static_cast<std::size_t>(side) >= mVertexColor.size()) return;
  mVertexColor[static_cast<std::size_t>(side)] = color;
  MarkAsChanged();
}

float UIPolygon::GetSideRatio(int side) const {
  if (side < 0 || static_cast<std::size_t>(side) >= mSidesRatio.size()) return 0;
  return mSidesRatio[static_cast<std::size_t>(side)];
}

engine::Color UIPolygon::GetSideColor(int side) const {
  if (side < 0 || static_cast<std::size_t>(side) >= mVertexColor.size())
    return engine::Color::white();
  return mVertexColor[static_cast<std::size_t>(side)];
}

void UIPolygon::SetTweenPolygon(float duration, const std::vector<std::pair<int, float>>& pairs,
                                Ease::Type easing) {
  if (TweenPolygon* tween = TweenPolygon::Begin(gameObject(), duration, pairs))
    tween->SetEaseType(easing);
}

engine::Material* UIPolygon::material() const { return mAtlas ? mAtlas->material() : nullptr; }

const engine::Texture* UIPolygon::mainTexture() const {
  return mAtlas ? mAtlas->texture() : nullptr;
}

// Returns left, bottom, right and top relative to the pivot, after trimming the sprite's padding
// and applying the draw region. With width 100, pivot x 0.5 and paddings 10 left and 4 right, x
// runs from -40 to 46; a region z of 0.5 moves the right edge to 3.
engine::Vector4 UIPolygon::drawingDimensions() const {
  engine::Vector2 po = pivotOffset();
  float w = static_cast<float>(width()), h = static_cast<float>(height());
  float pl = 0, pb = 0, pr = 0, pt = 0;
  if (mSprite) {
    pl = static_cast<float>(mSprite->paddingLeft);
    pb = static_cast<float>(mSprite->paddingBottom);
    pr = static_cast<float>(mSprite->paddingRight);
    pt = static_cast<float>(mSprite->paddingTop);
  }
  float x0 = pl - po.x * w, y0 = pb - po.y * h;
  float x1 = w - po.x * w - pr, y1 = h - po.y * h - pt;
  const engine::Vector4& r = drawRegion();
  float dx = engine::Mathf::Clamp01(r.x), dy = engine::Mathf::Clamp01(r.y);
  float dz = engine::Mathf::Clamp01(r.z), dw = engine::Mathf::Clamp01(r.w);
  engine::Vector4 d{dx == 0 ? x0 : x0 + (x1 - x0) * dx, dy == 0 ? y0 : y0 + (y1 - y0) * dy,
                    dz == 1 ? x1 : x0 + (x1 - x0) * dz, dw == 1 ? y1 : y0 + (y1 - y0) * dw};
  // Keeps the area at least 2 units wide around its middle: edges 10 and 10 become 9 and 11. The
  // height gets the same treatment below.
  if (d.z - d.x < 2) {
    d.x = engine::Mathf::Round((d.x + d.z) / 2 - 1);
    d.z = d.x + 2;
  }
  if (d.w - d.y < 2) {
    d.y = engine::Mathf::Round((d.y + d.w) / 2 - 1);
    d.w = d.y + 2;
  }
  return d;
}

void UIPolygon::MakePixelPerfect() {
  const engine::AtlasSpriteData* s = GetAtlasSprite();
  if (!s) return;
  Widget::MakePixelPerfect();
  if (mainTexture()) {
    // Runs after the base sizing so that the square replaces it: a 120 by 80 sprite gives 80 by
    // 80.
    int side = std::min(s->width, s->height);
    SetDimensions(side, side);
  }
}

void UIPolygon::OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                       std::vector<engine::Color32>& cols) {
  if (const engine::Texture* tex = mainTexture()) {
    // Update clears the pointer on each change, so this is where it is normally filled again.
    if (!mSprite && mAtlas) mSprite = mAtlas->GetSprite(mSpriteName);
    if (!mSprite) return;
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    if (tw <= 0 || th <= 0) return;
    const engine::AtlasSpriteData& s = *mSprite;
    // Sprite rows count from the top while texture coordinates count from the bottom. A sprite at
    // y 0, 64 high in a 256 texture, starts at 1 - 64/256 = 0.75.
    auto uv = [&](float x, float y, float w, float h) {
      return engine::Rect(x / tw, 1.0f - (y + h) / th, w / tw, h / th);
    };
    mOuterUV = uv(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.width),
                  static_cast<float>(s.height));
    mInnerUV = uv(static_cast<float>(s.x + s.borderLeft), static_cast<float>(s.y + s.borderTop),
                  static_cast<float>(s.width - s.borderLeft - s.borderRight),
                  static_cast<float>(s.height - s.borderTop - s.borderBottom));
  }
  engine::Vector2 uvMin{mOuterUV.x, mOuterUV.y};
  engine::Vector2 uvMax{mOuterUV.x + mOuterUV.width, mOuterUV.y + mOuterUV.height};
  engine::Vector2 uvCentre = (uvMin + uvMax) * 0.5f;
  float uvRadius = std::min(mOuterUV.width, mOuterUV.height) * 0.5f;

  engine::Color centre = color();
  centre.a = finalAlpha();
  if (mAtlas && mAtlas->premultipliedAlpha()) {
    centre.r *= centre.a;
    centre.g *= centre.a;
    centre.b *= centre.a;
  }
  engine::Color32 centre32 = centre;

  engine::Vector4 d = drawingDimensions();
  engine::Vector2 m{(d.x + d.z) / 2, (d.y + d.w) / 2};
  engine::Vector2 c = m + mCentreOffset;
  float half = static_cast<float>(width()) / 2;
  float step = 2 * std::numbers::pi_v<float> / static_cast<float>(mSides);
  // Computes one corner. Sine for x and cosine for y put corner 0 at the top and run clockwise: of
  // 4 sides, corner 1 points right.
  auto corner = [&](int i, engine::Vector3& p, engine::Vector2& u, engine::Color32& col) {
    float a = step * static_cast<float>(i);
    engine::Vector2 dir{std::sin(a), std::cos(a)};
    // Corners the lists do not cover yet (sides changed since the last initialisation).
    float ratio = static_cast<std::size_t>(i) < mSidesRatio.size()
                      ? mSidesRatio[static_cast<std::size_t>(i)]
                      : 1.0f;
    engine::Vector2 base = m + dir * half;
    // The circle stays around m while corners are pulled towards c, so the offset moves only what
    // the ratio lets it. With m at 0, half 50 and offset x 10, that right-hand corner at ratio 0.5
    // lands at 10 + 40 * 0.5 = 30.
    engine::Vector2 at = c + (base - c) * ratio;
    p = {at.x, at.y, 0};
    // Ratio and offset do not enter here, so moving a corner stretches the texture instead of
    // revealing a different part.
    u = uvCentre + dir * uvRadius;
    col = static_cast<std::size_t>(i) < mVertexColor.size()
              ? engine::Color32(mVertexColor[static_cast<std::size_t>(i)])
              : engine::Color32(255, 255, 255, 255);
  };
  engine::Vector3 cp{c.x, c.y, 0};
  for (int i = 0; i < mSides; ++i) {
    // The last corner joins back to corner 0, closing the outline.
    int j = i + 1 == mSides ? 0 : i + 1;
    engine::Vector3 pi, pj;
    engine::Vector2 ui, uj;
    engine::Color32 ci, cj;
    corner(i, pi, ui, ci);
    corner(j, pj, uj, cj);
    // The three lists must grow by four entries together; 5 sides give 20 vertices.
    verts.insert(verts.end(), {pi, pj, cp, cp});
    uvs.insert(uvs.end(), {ui, uj, uvCentre, uvCentre});
    cols.insert(cols.end(), {ci, cj, centre32, centre32});
  }
}

}  // namespace varnos
