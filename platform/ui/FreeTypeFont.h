#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/objects/AssetTraits.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"

namespace engine {

// A TrueType or OpenType font (the first face of a collection) read by FreeType from bytes.
// Metrics are unhinted, so advances and kerning depend only on the font file and the size.
// Glyphs are measured once per size and cached; each is drawn into the font's glyph atlas then,
// which grows as it fills.
class FreeTypeFont final : public Font {
 public:
  static constexpr int kDefaultSize = 20;
  static constexpr int kMaxSize = 512;

  ~FreeTypeFont() override;
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  // nullptr (logged with `origin`) when FreeType cannot read the bytes.
  static std::shared_ptr<FreeTypeFont> FromBytes(std::string bytes, std::string_view origin);

  const std::string& familyName() const { return family_; }
  bool hasKerning() const;

  int defaultSize() const override { return kDefaultSize; }
  bool GetGlyph(char32_t ch, int size, GlyphInfo& glyph) const override;
  float GetKerning(char32_t previous, char32_t ch, int size) const override;
  const Texture* texture() const override { return atlas_.texture(); }
  std::uint32_t uvEpoch() const override { return atlas_.growths(); }

 private:
  FreeTypeFont() = default;
  bool SetSize(int size) const;
  std::uint32_t GlyphIndex(char32_t ch) const;
  // Draws the glyph just loaded into the atlas and sets its texture coordinates.
  void Place(GlyphInfo& g, float left, float bearingY) const;

  struct Library;
  std::shared_ptr<Library> library_;
  void* face_ = nullptr;  // FT_Face
  std::string bytes_;     // FreeType reads the face from these
  std::string family_;
  mutable int currentSize_ = 0;
  mutable float ascender_ = 0;  // of the current size, pixels above the baseline
  mutable std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;
  mutable std::unordered_map<std::uint64_t, bool> missing_;
  mutable GlyphAtlas atlas_;
};

template <>
struct AssetTraits<FreeTypeFont> {
  static bool Accepts(AssetKind kind) { return kind == AssetKind::Bytes; }
  static std::shared_ptr<FreeTypeFont> Read(const AssetSource& source) {
    return FreeTypeFont::FromBytes(std::string(source.bytes), source.origin);
  }
};

}  // namespace engine
