/*
 * Builds an atlas from its stored record and answers sprite lookups by name. Parse reads JSON into
 * a record and passes it to FromRecord, which checks the overall sizes, loads the texture and
 * material, then checks each sprite and keeps the good ones. Loading must precede the sprite
 * checks, because it can supply the texture size they use. The sprites sit in a vector in record
 * order, with a map from name to position beside it.
 */
#include "platform/ui/WidgetAtlas.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/objects/Resources.h"
#include "platform/objects/Runtime.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace engine {

std::shared_ptr<WidgetAtlas> WidgetAtlas::FromRecord(const AtlasRecord& r,
                                                     std::string_view origin) {
  std::string where(origin);
  // Zero passes here: it means the record gives no size.
  if (r.textureWidth < 0 || r.textureHeight < 0 || r.textureWidth > kMaxSize ||
      r.textureHeight > kMaxSize) {
    Log::Error(where + ": atlas texture size out of range");
    return nullptr;
  }
  // NaN fails neither range comparison, so it needs the separate finite test.
  if (!std::isfinite(r.pixelSize) || r.pixelSize <= 0 || r.pixelSize > 1000) {
    Log::Error(where + ": atlas pixel size must be a positive number");
    return nullptr;
  }
  auto atlas = std::make_shared<WidgetAtlas>();
  atlas->pixelSize_ = r.pixelSize;
  atlas->premultipliedAlpha_ = r.premultipliedAlpha;
  atlas->textureWidth_ = r.textureWidth;
  atlas->textureHeight_ = r.textureHeight;
  atlas->materialPath_ = r.material;
  atlas->texturePath_ = r.texture;
  // The texture first: its size stands in for one the record leaves out.
  atlas->LoadDrawing(origin);
  // Either size is still 0 when neither the record nor a texture gave one; the bounds check below
  // then skips that axis.
  const std::int32_t texW = atlas->textureWidth_, texH = atlas->textureHeight_;
  std::size_t count = std::min(r.sprites.size(), kMaxSprites);
  if (r.sprites.size() > kMaxSprites)
    Log::Error(where + ": more than " + std::to_string(kMaxSprites) + " sprites; the rest ignored");
  for (std::size_t i = 0; i < count; ++i) {
    const AtlasSpriteData& s = r.sprites[i];
    auto bad = [&](const std::string& why) {
      Log::Error(where + ": sprites[" + std::to_string(i) + "] \"" + s.name + "\": " + why);
    };
    auto in = [](std::int32_t v, std::int32_t hi) { return v >= 0 && v <= hi; };
    if (s.name.empty()) {
      bad("no name");
      continue;
    }
    // The first sprite of a name wins. Rejected sprites never enter the index, so a later valid
    // one may still use their name.
    if (atlas->index_.count(s.name)) {
      bad("a second sprite of that name");
      continue;
    }
    // Limiting each number first also keeps the sums below small, at most 32768, so they cannot
    // overflow.
    if (!in(s.x, kMaxSize) || !in(s.y, kMaxSize) || !in(s.width, kMaxSize) ||
        !in(s.height, kMaxSize) || s.width == 0 || s.height == 0) {
      bad("rectangle out of range");
      continue;
    }
    if ((texW > 0 && s.x + s.width > texW) || (texH > 0 && s.y + s.height > texH)) {
      bad("rectangle outside the texture");
      continue;
    }
    // Each border may fit while the pair does not: on a width of 64, borders of 40 and 30 pass
    // singly but add up to 70.
    if (!in(s.borderLeft, s.width) || !in(s.borderRight, s.width) || !in(s.borderTop, s.height) ||
        !in(s.borderBottom, s.height) || s.borderLeft + s.borderRight > s.width ||
        s.borderTop + s.borderBottom > s.height) {
      bad("borders larger than the sprite");
      continue;
    }
    if (!in(s.paddingLeft, kMaxSize) || !in(s.paddingRight, kMaxSize) ||
        !in(s.paddingTop, kMaxSize) || !in(s.paddingBottom, kMaxSize)) {
      bad("padding out of range");
      continue;
    }
    // The index takes the size before the push, which is the position the sprite is about to get;
    // swapping the two lines would point every name one too far.
    atlas->index_.emplace(s.name, atlas->sprites_.size());
    atlas->sprites_.push_back(s);
  }
  return atlas;
}

std::shared_ptr<WidgetAtlas> WidgetAtlas::Parse(std::string_view json, std::string_view origin) {
  AtlasRecord record;
  AssetSource source{json, origin, AssetKind::Data};
  bool ok = detail::ReadJsonAsset(
      source, [&record](JsonFields& reader, const nlohmann::json& j) { reader.Read(j, record); });
  if (!ok) return nullptr;
  return FromRecord(record, origin);
}

// The pointer leads into the atlas's own vector, so it must not outlive the atlas. An unknown or
// empty name gives nullptr.
const AtlasSpriteData* WidgetAtlas::GetSprite(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> WidgetAtlas::GetListOfSprites() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (const auto& s : sprites_) names.push_back(s.name);
  return names;
}

void WidgetAtlas::SetMaterial(std::shared_ptr<Material> material,
                              std::shared_ptr<const Texture> texture) {
  material_ = std::move(material);
  texture_ = std::move(texture);
  // With no texture given, the material's main texture stands in. Sizes are filled in only where
  // they are 0: a record that says 512 keeps 512 even with a larger texture.
  if (!texture_ && material_) texture_ = material_->mainTexture();
  if (texture_) {
    if (textureWidth_ == 0) textureWidth_ = texture_->width();
    if (textureHeight_ == 0) textureHeight_ = texture_->height();
  }
}

void WidgetAtlas::LoadDrawing(std::string_view origin) {
  // Without a running runtime nothing is loaded, and the atlas keeps just its paths and the sizes
  // from the record.
  if (!Runtime::Current() || (materialPath_.empty() && texturePath_.empty())) return;
  std::string where(origin);
  std::shared_ptr<const Texture> texture;
  if (!texturePath_.empty()) {
    texture = Resources::Load<Texture2D>(texturePath_);
    if (!texture) Log::Error(where + ": no atlas texture \"" + texturePath_ + "\"");
  }
  std::shared_ptr<Material> material;
  if (!materialPath_.empty()) {
    material = Material::Load(materialPath_);
    if (!material) Log::Error(where + ": no atlas material \"" + materialPath_ + "\"");
  }
  // Also covers a named material that failed to load, provided the texture did load.
  if (!material && texture) {
    material = Material::Create(premultipliedAlpha_ ? "Unlit/Premultiplied Colored"
                                                    : "Unlit/Transparent Colored");
    material->SetMainTexture(texture);
  }
  SetMaterial(std::move(material), std::move(texture));
}

}  // namespace engine
