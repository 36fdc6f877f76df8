/*
 * Converts between UTF-8 and code points, and lays text out as lines and glyph quads. WrapText
 * copies the text with line breaks added and colour symbols kept; CalculatePrintedSize and Print
 * then split that result at its breaks. Wrapping, measuring and printing follow the same advance
 * and kerning rule and give symbols no width, so their lines agree as long as they get the same
 * settings. No state is kept here between calls.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
// Absorbs float rounding, so that a region made exactly as large as its text still holds it: a
// quotient of 2.9999 lines counts as 3.
constexpr float kFitSlack = 0.001f;

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}
}  // namespace

void TextLayout::Decode(std::string_view s, std::u32string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
    // character.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(kReplacement);
      // Only one byte is skipped on an error, so a good character right after a broken one
      // survives. A cut-off sequence E2 82 yields two replacement characters.
      ++i;
      continue;
    }
    // Keeps the lead byte's payload bits; each following byte adds six more. C3 A9 gives 3, then 3
    // * 64 + 0x29 = 0xE9.
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((c >> 6) != 0x2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
}

std::u32string TextLayout::Decode(std::string_view utf8) {
  std::u32string out;
  Decode(utf8, out);
  return out;
}

void TextLayout::Encode(std::u32string_view text, std::string& out) {
  out.clear();
  for (char32_t c : text) {
    // Values that are not characters are replaced, so the output is well-formed UTF-8 whatever
    // comes in.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

std::string TextLayout::Encode(std::u32string_view text) {
  std::string out;
  Encode(text, out);
  return out;
}

// Returns the length of the colour symbol at `index`, or 0 when there is none and the '[' is plain
// text. Both outputs may be null. Alpha is left as the caller set it; "[ff8000]" sets red 1, green
// 128/255 and blue 0.
std::size_t TextLayout::ParseSymbol(std::u32string_view text, std::size_t index, Color* colour,
                                    bool* pop) {
  if (index >= text.size() || text[index] != '[') return 0;
  if (index + 2 < text.size() && text[index + 1] == '-' && text[index + 2] == ']') {
    if (pop) *pop = true;
    return 3;
  }
  if (index + 7 >= text.size() || text[index + 7] != ']') return 0;
  int digits[6];
  for (int k = 0; k < 6; ++k) {
    digits[k] = HexDigit(text[index + 1 + static_cast<std::size_t>(k)]);
    if (digits[k] < 0) return 0;
  }
  if (pop) *pop = false;
  if (colour) {
    colour->r = static_cast<float>(digits[0] * 16 + digits[1]) / 255.0f;
    colour->g = static_cast<float>(digits[2] * 16 + digits[3]) / 255.0f;
    colour->b = static_cast<float>(digits[4] * 16 + digits[5]) / 255.0f;
  }
  return 8;
}

std::string TextLayout::StripSymbols(std::string_view text) {
  std::u32string decoded = Decode(text);
  std::u32string out;
  out.reserve(decoded.size());
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (std::size_t n = ParseSymbol(decoded, i)) {
      // The loop's own increment steps over the symbol's last character.
      i += n - 1;
      continue;
    }
    out.push_back(decoded[i]);
  }
  return Encode(out);
}

bool TextLayout::IsBreakAnywhere(char32_t ch) {
  // Chiefly East Asian scripts and full-width forms, which are written without spaces, so a line
  // may end after any of these characters.
  return (ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xAC00 && ch <= 0xD7AF) ||
         (ch >= 0xF900 && ch <= 0xFAFF) || (ch >= 0xFF00 && ch <= 0xFFEF) ||
         (ch >= 0x20000 && ch <= 0x2FFFF);
}

float TextLayout::Advance(const TextSettings& s, char32_t previous, char32_t ch, GlyphInfo* glyph,
                          bool* has) {
  GlyphInfo g;
  bool found = s.font && s.font->GetGlyph(ch, s.fontSize, g);
  if (glyph) *glyph = g;
  if (has) *has = found;
  if (!found) return 0;
  float x = g.advance * s.fontScale;
  // Spacing and kerning go before a glyph, never after it, and a `previous` of 0 means the start
  // of a line. Three glyphs of advance 10 with spacing 2 and no kerning therefore take 10 + 12 +
  // 12 = 34.
  if (previous != 0) x += s.spacingX + s.font->GetKerning(previous, ch, s.fontSize) * s.fontScale;
  return x;
}

float TextLayout::LineWidth(const TextSettings& s, std::u32string_view line) {
  float x = 0;
  char32_t prev = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (s.encoding) {
      if (std::size_t n = ParseSymbol(line, i)) {
        i += n - 1;
        continue;
      }
    }
    bool has = false;
    x += Advance(s, prev, line[i], nullptr, &has);
    // A character without a glyph is passed over, so the next one kerns against the last glyph
    // found.
    if (has) prev = line[i];
  }
  return x;
}

// Returns false when the text had to be cut; `out` then holds the part that was kept.
bool TextLayout::WrapText(const TextSettings& s, std::u32string_view text, std::u32string& out) {
  out.clear();
  int maxLines = s.maxLines > 0 ? s.maxLines : std::numeric_limits<int>::max();
  float lh = s.lineHeight();
  if (lh > 0) {
    float fit = std::floor((s.regionHeight + s.spacingY) / (lh + s.spacingY) + kFitSlack);
    if (fit < static_cast<float>(maxLines)) maxLines = static_cast<int>(std::max(fit, 0.0f));
  }
  // Without room for a single line, only an empty text counts as fitting.
  if (maxLines < 1) return text.empty();

  int lines = 1;
  float x = 0;
  float width = s.firstLineWidth >= 0 ? s.firstLineWidth : s.regionWidth;
  char32_t prev = 0;
  std::size_t lastBreak = std::u32string::npos;  // index in `out` of the break point
  bool breakIsSpace = false;
  auto newLine = [&] {
    ++lines;
    width = s.regionWidth;
    x = 0;
    prev = 0;
    // The break point belonged to the line just closed; using it again would break that line a
    // second time.
    lastBreak = std::u32string::npos;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t ch = text[i];
    if (s.encoding) {
      if (std::size_t n = ParseSymbol(text, i)) {
        // Symbols are copied whole and add no width, so a break cannot fall inside one.
        out.append(text.substr(i, n));
        i += n - 1;
        continue;
      }
    }
    if (ch == '\n') {
      if (lines >= maxLines) return false;
      out.push_back('\n');
      newLine();
      continue;
    }
    bool has = false;
    float w = Advance(s, prev, ch, nullptr, &has);
    if (lines == 1 && x == 0 && s.firstLineWidth >= 0 && w > width + kFitSlack && ch != ' ') {
      // Nothing of it fits after what the row already holds: it starts on the next line.
      if (lines >= maxLines) return false;
      out.push_back('\n');
      newLine();
      w = Advance(s, prev, ch, nullptr, &has);
    }
    // Requiring x above 0 lets a glyph wider than the region stand on a line of its own instead of
    // being pushed down again and again.
    if (x > 0 && x + w > width + kFitSlack) {
      if (ch == ' ') {  // the space at the end of a full line becomes the break
        if (lines >= maxLines) return false;
        out.push_back('\n');
        newLine();
        continue;
      }
      // The word begun after the last break moves to the new line. With width 50 and glyphs of 10,
      // "abc def" overflows at 'e': the space becomes the break, 'd' moves down and x restarts at
      // 10.
      if (lastBreak != std::u32string::npos) {
        if (lines >= maxLines) {
          // On the last line the unfinished word is dropped. A space at the break goes with it,
          // but a character that allows a break after itself is kept.
          out.resize(breakIsSpace ? lastBreak : lastBreak + 1);
          return false;
        }
        std::size_t restStart = lastBreak + 1;
        if (breakIsSpace) {
          out[lastBreak] = '\n';
        } else {
          out.insert(out.begin() + static_cast<std::ptrdiff_t>(restStart), U'\n');
          ++restStart;
        }
        // A view into `out`, valid only until `out` next changes; x and prev are taken from it
        // before the next character is appended.
        std::u32string_view rest(out.data() + restStart, out.size() - restStart);
        newLine();
        x = LineWidth(s, rest);
        // Finds the last character moved down that is not part of a symbol, for kerning against
        // the next one. The distances 2 and 7 run from a closing bracket back to the start of
        // "[-]" and "[rrggbb]".
        for (std::size_t k = rest.size(); k-- > 0;) {
          if (s.encoding && rest[k] == ']') {
            // Skip back over a symbol that ends here.
            bool skipped = false;
            for (std::size_t back : {std::size_t{2}, std::size_t{7}}) {
              if (k >= back && ParseSymbol(rest, k - back) == back + 1) {
                k -= back;
                skipped = true;
                break;
              }
            }
            if (skipped) continue;
          }
          prev = rest[k];
          break;
        }
      } else {
        // With no break point on the line, the word itself is split before this character.
        if (lines >= maxLines) return false;
        out.push_back('\n');
        newLine();
      }
      // prev has changed, so the spacing and kerning in the earlier advance no longer apply.
      w = Advance(s, prev, ch, nullptr, &has);
    }
    out.push_back(ch);
    x += w;
    if (has) prev = ch;
    if (ch == ' ') {
      // The index refers to `out`, which drifts from `text` once breaks are inserted.
      lastBreak = out.size() - 1;
      breakIsSpace = true;
    } else if (IsBreakAnywhere(ch)) {
      lastBreak = out.size() - 1;
      breakIsSpace = false;
    }
  }
  return true;
}

Vector2 TextLayout::CalculatePrintedSize(const TextSettings& s, std::u32string_view text) {
  if (text.empty()) return {};
  float width = 0;
  int lines = 0;
  std::size_t start = 0;
  // The comparison includes the end, so a trailing break counts as an empty last line: "a\n"
  // measures two lines.
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    width = std::max(width, LineWidth(s, text.substr(start, end - start)));
    ++lines;
    start = end + 1;
  }
  float height =
      static_cast<float>(lines) * s.lineHeight() + static_cast<float>(lines - 1) * s.spacingY;
  return {width, height};
}

void TextLayout::Print(const TextSettings& s, std::u32string_view text, std::vector<Vector3>& verts,
                       std::vector<Vector2>& uvs, std::vector<Color32>& cols) {
  if (!s.font) return;
  // Declared outside the line loop, so a colour opened on one line carries on to the next.
  Color stack[kMaxColorDepth];
  int depth = 0;  // may pass the array's size; colours past it are not kept
  Color current = Color::white();
  float lh = s.lineHeight();
  float y = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    std::u32string_view line = text.substr(start, end - start);
    float x = 0;
    if (s.alignment != TextAlignment::Left) {
      float free = s.regionWidth - LineWidth(s, line);
      x = s.alignment == TextAlignment::Center ? free * 0.5f : free;
    }
    char32_t prev = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (s.encoding) {
        // Starting from the current colour lets a symbol change red, green and blue but keep the
        // alpha.
        Color c = current;
        bool pop = false;
        if (std::size_t n = ParseSymbol(line, i, &c, &pop)) {
          if (pop) {
            if (depth > 0) --depth;
            // Returns to the colour one level out: in "[ff0000]a[00ff00]b[-]c" the 'c' is red
            // again. Levels too deep to be stored still count, so that each "[-]" closes its own
            // symbol.
            current = depth == 0                ? Color::white()
                      : depth <= kMaxColorDepth ? stack[depth - 1]
                                                : current;
          } else {
            if (depth < kMaxColorDepth) stack[depth] = c;
            ++depth;
            current = c;
          }
          i += n - 1;
          continue;
        }
      }
      char32_t ch = line[i];
      GlyphInfo g;
      // Skipped without touching x or prev, just as LineWidth does; otherwise aligned lines would
      // be off.
      if (!s.font->GetGlyph(ch, s.fontSize, g)) continue;
      if (prev != 0) x += s.spacingX + s.font->GetKerning(prev, ch, s.fontSize) * s.fontScale;
      prev = ch;
      float x0 = x + g.v0.x * s.fontScale, x1 = x + g.v1.x * s.fontScale;
      float y0 = y + g.v0.y * s.fontScale, y1 = y + g.v1.y * s.fontScale;
      x += g.advance * s.fontScale;
      if (x1 <= x0 || y1 <= y0) continue;  // a space: advance only
      // Corners go bottom left, top left, top right, bottom right. The coordinates and colours
      // below use the same order, and TextLabel::AppendShadow relies on it.
      verts.push_back({x0, y0, 0});
      verts.push_back({x0, y1, 0});
      verts.push_back({x1, y1, 0});
      verts.push_back({x1, y0, 0});
      uvs.push_back(g.u0);
      uvs.push_back({g.u0.x, g.u1.y});
      uvs.push_back(g.u1);
      uvs.push_back({g.u1.x, g.u0.y});
      Color base = current * s.tint;
      if (s.gradient && lh > 0) {
        auto at = [&](float vy) {
          // 0 at the line's top and 1 a line height below: a corner 5 down in a line of 20 gets
          // 0.25. The clamp covers glyphs reaching past the line.
          float t = Mathf::Clamp01((y - vy) / lh);
          return Color::LerpUnclamped(s.gradientTop, s.gradientBottom, t) * base;
        };
        Color32 bottom = at(y0), top = at(y1);
        cols.push_back(bottom);
        cols.push_back(top);
        cols.push_back(top);
        cols.push_back(bottom);
      } else {
        Color32 c = base;
        for (int k = 0; k < 4; ++k) cols.push_back(c);
      }
    }
    y -= lh + s.spacingY;
    start = end + 1;
  }
}

}  // namespace engine
