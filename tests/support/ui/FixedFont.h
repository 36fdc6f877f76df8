#pragma once

#include "platform/ui/Font.h"

namespace engine::testing {

// A font whose metrics are simple fractions of the size, so that expected layouts are exact:
// Latin characters advance half the size, CJK characters the full size; every glyph fills its
// advance and the line's height; a space draws nothing. "AV" kerns by a tenth of the size.
// U+0001 has no glyph.
class FixedFont final : public Font {
 public:
  int defaultSize() const override { return 10; }
  bool GetGlyph(char32_t ch, int size, GlyphInfo& g) const override {
    if (ch == 1) return false;
    float s = static_cast<float>(size);
    g.advance = ch >= 0x2E80 ? s : s * 0.5f;
    if (ch == ' ') {
      g.v0 = g.v1 = {};
    } else {
      g.v0 = {0, -s};
      g.v1 = {g.advance, 0};
    }
    g.u0 = {0, 0};
    g.u1 = {1, 1};
    return true;
  }
  float GetKerning(char32_t previous, char32_t ch, int size) const override {
    return previous == 'A' && ch == 'V' ? -static_cast<float>(size) * 0.1f : 0.0f;
  }
};

}  // namespace engine::testing
