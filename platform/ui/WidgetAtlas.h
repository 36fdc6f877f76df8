#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objects/AssetTraits.h"

namespace engine {

class Material;
class Texture;

// One sprite of an atlas, in pixels of the atlas texture measured from its top-left corner:
// its rectangle, the borders kept unscaled when sliced, and the transparent padding trimmed
// away around it.
struct AtlasSpriteData {
  std::string name;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t borderLeft = 0;
  std::int32_t borderRight = 0;
  std::int32_t borderTop = 0;
  std::int32_t borderBottom = 0;
  std::int32_t paddingLeft = 0;
  std::int32_t paddingRight = 0;
  std::int32_t paddingTop = 0;
  std::int32_t paddingBottom = 0;

  bool hasBorder() const { return borderLeft || borderRight || borderTop || borderBottom; }
  bool hasPadding() const { return paddingLeft || paddingRight || paddingTop || paddingBottom; }
  void Reflect(Fields& f) {
    f("name", name)("x", x)("y", y)("width", width)("height", height);
    f("borderLeft", borderLeft)("borderRight", borderRight)("borderTop", borderTop);
    f("borderBottom", borderBottom)("paddingLeft", paddingLeft)("paddingRight", paddingRight);
    f("paddingTop", paddingTop)("paddingBottom", paddingBottom);
  }
};

// The stored form of an atlas ("UIAtlas/Common" is "UIAtlas/Common.json" beside its PNG):
//   {"material": "Material/UICommon", "texture": "UIAtlas/Common", "pixelSize": 1,
//    "premultipliedAlpha": false, "textureWidth": 512, "textureHeight": 512,
//    "sprites": [{"name": "btn_ok", "x": 0, "y": 0, "width": 64, "height": 32,
//                 "borderLeft": 8, ...}]}
// The texture size, when left out, is taken from the loaded texture.
struct AtlasRecord {
  std::string material;
  std::string texture;
  float pixelSize = 1;
  bool premultipliedAlpha = false;
  std::int32_t textureWidth = 0;
  std::int32_t textureHeight = 0;
  std::vector<AtlasSpriteData> sprites;
  void Reflect(Fields& f) {
    f("material", material)("texture", texture)("pixelSize", pixelSize);
    f("premultipliedAlpha", premultipliedAlpha)("textureWidth", textureWidth);
    f("textureHeight", textureHeight)("sprites", sprites);
  }
};

// Sprites packed on one texture, drawn with one material: sprite widgets of one atlas batch
// into one draw call.
class WidgetAtlas {
 public:
  static constexpr std::int32_t kMaxSize = 16384;
  static constexpr std::size_t kMaxSprites = 65536;

  // An atlas of the record's valid sprites; every bad sprite (no name, a repeated name, a size
  // out of range, a rectangle outside the texture, borders or padding that do not fit) is
  // logged with `origin` and left out. nullptr (logged) for a bad texture size or pixel size.
  // The texture (PNG) and material are loaded by resource path; without a material the atlas
  // draws its texture through a transparent (or premultiplied) coloured one. A missing texture
  // or material is logged and the atlas draws without it.
  static std::shared_ptr<WidgetAtlas> FromRecord(const AtlasRecord& record,
                                                 std::string_view origin);
  // From the record's JSON text; nullptr (logged) when it is not one.
  static std::shared_ptr<WidgetAtlas> Parse(std::string_view json, std::string_view origin);

  const AtlasSpriteData* GetSprite(std::string_view name) const;
  std::vector<std::string> GetListOfSprites() const;
  const std::vector<AtlasSpriteData>& sprites() const { return sprites_; }

  float pixelSize() const { return pixelSize_; }
  bool premultipliedAlpha() const { return premultipliedAlpha_; }
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }
  const std::string& materialPath() const { return materialPath_; }
  const std::string& texturePath() const { return texturePath_; }

  Material* material() const { return material_.get(); }
  const Texture* texture() const { return texture_.get(); }
  // Gives the atlas its material and the texture it draws from; the texture's size replaces a
  // size the record left out.
  void SetMaterial(std::shared_ptr<Material> material, std::shared_ptr<const Texture> texture);

 private:
  void LoadDrawing(std::string_view origin);
  std::vector<AtlasSpriteData> sprites_;
  std::unordered_map<std::string, std::size_t> index_;
  float pixelSize_ = 1;
  bool premultipliedAlpha_ = false;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::string materialPath_;
  std::string texturePath_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<const Texture> texture_;
};

template <>
struct AssetTraits<WidgetAtlas> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Data; }
  static std::shared_ptr<WidgetAtlas> Read(const AssetSource& source) {
    return WidgetAtlas::Parse(source.bytes, source.origin);
  }
};

}  // namespace engine
