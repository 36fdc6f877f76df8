/*
 * Opens a font from memory with FreeType and serves glyph metrics, kerning and texture
 * coordinates. GetGlyph answers from a cache per character and size; on a miss it loads the
 * outline, converts its metrics to pixels, lets Place render it into the atlas and stores the
 * result. One face serves all sizes, so SetSize must come before anything is read from it at a
 * given size.
 */
#include "platform/ui/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/base/Log.h"

namespace engine {

struct FreeTypeFont::Library {
  FT_Library library = nullptr;
  ~Library() {
    if (library) FT_Done_FreeType(library);
  }
};

namespace {
FT_Face Face(void* f) { return static_cast<FT_Face>(f); }
std::uint64_t Key(char32_t ch, int size) {
  // The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 32) | ch;
}
// FreeType gives these metrics in 26.6 fixed point, 64 units to the pixel: 640 means 10 pixels.
constexpr float k26_6 = 1.0f / 64.0f;
}  // namespace

FreeTypeFont::~FreeTypeFont() {
  // Members are destroyed after this body, so the face is released while its library still exists.
  if (face_) FT_Done_Face(Face(face_));
}

std::shared_ptr<FreeTypeFont> FreeTypeFont::FromBytes(std::string bytes, std::string_view origin) {
  std::shared_ptr<FreeTypeFont> font(new FreeTypeFont());
  font->library_ = std::make_shared<Library>();
  if (FT_Init_FreeType(&font->library_->library) != 0) {
    Log::Error(std::string(origin) + ": FreeType could not start");
    return nullptr;
  }
  // FreeType does not copy a memory font, so the bytes must sit in the object before the face is
  // opened and stay unchanged as long as it lives.
  font->bytes_ = std::move(bytes);
  FT_Face face = nullptr;
  FT_Error e = FT_New_Memory_Face(font->library_->library,
                                  reinterpret_cast<const FT_Byte*>(font->bytes_.data()),
                                  static_cast<FT_Long>(font->bytes_.size()), 0, &face);
  if (e != 0 || !face) {
    Log::Error(std::string(origin) + ": not a font FreeType can read (error " + std::to_string(e) +
               ")");
    return nullptr;
  }
  // Stored before the outline check, so that the early return there frees the face through the
  // destructor.
  font->face_ = face;
  if (!FT_IS_SCALABLE(face)) {
    Log::Error(std::string(origin) + ": the font has no outlines");
    return nullptr;
  }
  font->family_ = face->family_name ? face->family_name : "";
  return font;
}

bool FreeTypeFont::hasKerning() const { return face_ && FT_HAS_KERNING(Face(face_)); }

bool FreeTypeFont::SetSize(int size) const {
  if (size <= 0 || size > kMaxSize) return false;
  // currentSize_ starts at 0, which the check above refuses, so the first valid size is always
  // applied.
  if (size == currentSize_) return true;
  FT_Face face = Face(face_);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
  currentSize_ = size;
  // FreeType's descender is normally negative, so the difference is the full height. With 800 and
  // -200 at size 20, the baseline lies 20 * 800 / 1000 = 16 pixels below the line's top.
  float units = static_cast<float>(face->ascender - face->descender);
  // Lines are `size` pixels high; the baseline sits where the face's ascender puts it.
  ascender_ = units > 0 ? static_cast<float>(size) * static_cast<float>(face->ascender) / units
                        : static_cast<float>(size);
  return true;
}

std::uint32_t FreeTypeFont::GlyphIndex(char32_t ch) const {
  return FT_Get_Char_Index(Face(face_), static_cast<FT_ULong>(ch));
}

bool FreeTypeFont::GetGlyph(char32_t ch, int size, GlyphInfo& glyph) const {
  std::uint64_t key = Key(ch, size);
  // The cache keeps texture coordinates in texels: the atlas may have grown since.
  auto out = [this, &glyph](const GlyphInfo& g) {
    glyph = g;
    auto w = static_cast<float>(atlas_.width()), h = static_cast<float>(atlas_.height());
    // Texel 512 is 0.5 on an atlas 1024 high and 0.25 once it has grown to 2048.
    glyph.u0 = {g.u0.x / w, g.u0.y / h};
    glyph.u1 = {g.u1.x / w, g.u1.y / h};
  };
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    out(it->second);
    return true;
  }
  // Characters that failed before are not tried again; a refused size fails here without being
  // recorded.
  if (missing_.count(key) || !SetSize(size)) return false;
  FT_Face face = Face(face_);
  std::uint32_t index = GlyphIndex(ch);
  // Index 0 is FreeType's answer for a character the font does not map.
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    missing_[key] = true;
    return false;
  }
  const FT_Glyph_Metrics& m = face->glyph->metrics;
  GlyphInfo g;
  g.advance = static_cast<float>(m.horiAdvance) * k26_6;
  float left = static_cast<float>(m.horiBearingX) * k26_6;
  // Measured from the line's top: a bearing of 14 with an ascender of 16 puts the glyph's top at
  // -2.
  float top = static_cast<float>(m.horiBearingY) * k26_6 - ascender_;
  g.v0 = {left, top - static_cast<float>(m.height) * k26_6};
  g.v1 = {left + static_cast<float>(m.width) * k26_6, top};
  // Place may give up without an error; the glyph is then still cached and returned with its
  // metrics.
  Place(g, left, static_cast<float>(m.horiBearingY) * k26_6);
  glyphs_[key] = g;
  out(g);
  return true;
}

void FreeTypeFont::Place(GlyphInfo& g, float left, float bearingY) const {
  FT_GlyphSlot slot = Face(face_)->glyph;
  // A space, for instance, has an advance but no box, and takes no room in the atlas.
  if (g.v1.x <= g.v0.x || g.v1.y <= g.v0.y) return;  // nothing to draw
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& b = slot->bitmap;
  int w = static_cast<int>(b.width), h = static_cast<int>(b.rows);
  if (w <= 0 || h <= 0 || !b.buffer || b.pixel_mode != FT_PIXEL_MODE_GRAY) return;
  // FreeType keeps the bottom row first in memory when the pitch is negative.
  const unsigned char* top = b.pitch >= 0 ? b.buffer : b.buffer + (h - 1) * -b.pitch;
  int x = 0, y = 0;
  // The signed pitch is passed on, so stepping by it from `top` walks down the image in either
  // layout.
  if (!atlas_.Add(w, h, top, b.pitch, x, y)) return;
  // The quad is the outline's box; the image is the whole pixels around it. Map one onto the
  // other where they overlap, so that the text is neither stretched nor shifted (in texels).
  float u0 = static_cast<float>(x) + left - static_cast<float>(slot->bitmap_left);
  // With y 1, h 15, bitmap_top 14 and a bearing of 13.5, the image ends at texel 16 and the
  // outline half a pixel lower, at 15.5.
  float v1 = static_cast<float>(y + h) - (static_cast<float>(slot->bitmap_top) - bearingY);
  g.u0 = {u0, v1 - (g.v1.y - g.v0.y)};
  g.u1 = {u0 + (g.v1.x - g.v0.x), v1};
}

float FreeTypeFont::GetKerning(char32_t previous, char32_t ch, int size) const {
  if (!hasKerning() || !SetSize(size)) return 0;
  FT_Vector delta{0, 0};
  if (FT_Get_Kerning(Face(face_), GlyphIndex(previous), GlyphIndex(ch), FT_KERNING_UNFITTED,
                     &delta) != 0)
    return 0;
  return static_cast<float>(delta.x) * k26_6;
}

}  // namespace engine
