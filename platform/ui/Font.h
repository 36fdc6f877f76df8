#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"

namespace engine {

class Texture;

// Where one glyph goes, in pixels at the requested size, relative to the pen position on the top
// edge of its line (x to the right, y up, so the glyph's box lies mostly below zero).
struct GlyphInfo {
  float advance = 0;
  Vector2 v0;  // bottom-left of the quad
  Vector2 v1;  // top-right of the quad
  Vector2 u0;  // texture coordinates of the glyph on the font's texture, when it has one
  Vector2 u1;
};

// Glyph metrics of a font: what labels measure and print with. Implementations must be
// deterministic (they may cache; fonts are shared assets and used from the main thread only) for a
// given font (layout tests and the wrap depend on it).
class Font {
 public:
  virtual ~Font() = default;
  // The size the font is designed for (labels default to it).
  virtual int defaultSize() const = 0;
  // False when the font has no glyph for the character at that size.
  virtual bool GetGlyph(char32_t ch, int size, GlyphInfo& glyph) const = 0;
  // Adjustment of the pen between two characters, in pixels at that size.
  virtual float GetKerning(char32_t previous, char32_t ch, int size) const = 0;
  // The texture the glyphs' texture coordinates point into, when the font has one.
  virtual const Texture* texture() const { return nullptr; }
  // Changes when texture coordinates handed out before no longer name their glyphs (the texture
  // grew): text drawn with them must be filled again.
  virtual std::uint32_t uvEpoch() const { return 0; }
};

}  // namespace engine
