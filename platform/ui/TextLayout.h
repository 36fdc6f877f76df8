#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Color32.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/ui/Font.h"

namespace engine {

ENGINE_ENUM(TextAlignment, std::uint8_t, Left = 0, Center = 1, Right = 2)

// How a text is measured and printed. Sizes are pixels; `fontScale` scales every glyph, the
// line height and the kerning (labels shrink their text with it).
struct TextSettings {
  const Font* font = nullptr;
  int fontSize = 20;
  float fontScale = 1;
  float spacingX = 0;  // between characters
  float spacingY = 0;  // between lines
  int maxLines = 0;    // 0: no limit
  float regionWidth = 1000000;
  float regionHeight = 1000000;
  // Width of the first line when 0 or more (text that continues a row), else regionWidth.
  float firstLineWidth = -1;
  bool encoding = true;  // "[rrggbb]" ... "[-]" colour markup
  TextAlignment alignment = TextAlignment::Left;
  Color tint = Color::white();
  bool gradient = false;
  Color gradientTop = Color::white();
  Color gradientBottom = Color(0.7f, 0.7f, 0.7f, 1);

  float lineHeight() const { return static_cast<float>(fontSize) * fontScale; }
};

// The text engine of labels: UTF-8 decoding, the colour markup, word wrap, measuring and
// printing glyph quads. Printed text starts at the top-left (0, 0) and runs right and down
// (negative y); each visible glyph is one quad of four vertices: bottom-left, top-left,
// top-right, bottom-right.
class TextLayout {
 public:
  static constexpr int kMaxColorDepth = 16;

  // Invalid UTF-8 decodes to U+FFFD, one per bad byte.
  static void Decode(std::string_view utf8, std::u32string& out);
  static std::u32string Decode(std::string_view utf8);
  static void Encode(std::u32string_view text, std::string& out);
  static std::string Encode(std::u32string_view text);

  // Length of the markup symbol starting at `index` (0 when there is none): "[-]" pops the colour,
  // "[rrggbb]" pushes one (into `colour` when given, alpha left as it is).
  static std::size_t ParseSymbol(std::u32string_view text, std::size_t index,
                                 Color* colour = nullptr, bool* pop = nullptr);
  // The text without its markup symbols.
  static std::string StripSymbols(std::string_view text);

  // Breaks the text into lines that fit the region (width, height and maxLines), breaking at
  // spaces, after CJK characters, and inside words longer than a line. `out` holds what fits,
  // with line breaks; true when all of it did.
  static bool WrapText(const TextSettings& s, std::u32string_view text, std::u32string& out);
  // Width of the widest line and the height of all lines, without wrapping.
  static Vector2 CalculatePrintedSize(const TextSettings& s, std::u32string_view text);
  // Appends the glyph quads of the text; lines are aligned within regionWidth.
  static void Print(const TextSettings& s, std::u32string_view text, std::vector<Vector3>& verts,
                    std::vector<Vector2>& uvs, std::vector<Color32>& cols);

  // True for characters after which a line may break without a space (CJK and fullwidth).
  static bool IsBreakAnywhere(char32_t ch);

 private:
  // Pen advance of one character after `previous` (0: none), kerning and spacing included.
  static float Advance(const TextSettings& s, char32_t previous, char32_t ch, GlyphInfo* glyph,
                       bool* has);
  static float LineWidth(const TextSettings& s, std::u32string_view line);
};

}  // namespace engine
