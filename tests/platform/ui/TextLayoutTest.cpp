/*
 * Checks decoding, colour markup, wrapping, measuring and printing of text with a FixedFont, whose
 * round widths make the results countable by hand. At builds the shared settings, with a height
 * and line count that do not limit unless a case asks for it. Wrapped strings are compared through
 * Encode, so a failure shows readable UTF-8. Print fills parallel lists with four entries per
 * drawn glyph, so index 4n is the first corner of glyph n, counted from zero.
 */
#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"
#include "tests/support/ui/FixedFont.h"

namespace engine {
namespace {

using testing::FixedFont;

// The settings keep a pointer to the font, so it must outlive them.
TextSettings At(const Font& font, float width, float height = 1000000, int maxLines = 0) {
  TextSettings s;
  s.font = &font;
  s.fontSize = 10;
  s.regionWidth = width;
  s.regionHeight = height;
  s.maxLines = maxLines;
  return s;
}

// Invalid input is replaced byte by byte: the three bytes of a surrogate give three U+FFFD.
// Decoding picks up again at the next good character, as with the z after 0xFF.
TEST(TextLayoutTest, DecodesUtf8AndReplacesBadBytes) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"\xe4\xb8\xad\xe6\x96\x87", U"中文"},
      {"\xf0\x9f\x98\x80", U"\U0001F600"},
      {"a\xffz", U"a\uFFFDz"},
      {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong '/'
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xe4\xb8", U"\uFFFD\uFFFD"},            // cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextLayout::Decode(c.bytes), c.expected) << c.bytes;
    // Only cases without a replacement are encoded back: U+FFFD would come out as its own three
    // bytes, not as the byte it replaced.
    if (c.expected.find(U'\uFFFD') == std::u32string::npos) {
      EXPECT_EQ(TextLayout::Encode(c.expected), c.bytes);
    }
  }
}

// The result is the length of the symbol starting at the given index, or 0 when none starts there.
// It does not search ahead, so x[-] gives 0 at index 0.
TEST(TextLayoutTest, ParsesOnlyWellFormedColourSymbols) {
  struct Case {
    std::u32string text;
    std::size_t length;
    bool pop;
  };
  const Case cases[] = {
      {U"[ff8000]x", 8, false}, {U"[-]x", 3, true},      {U"[FF8000]", 8, false},
      {U"[ff80]", 0, false},    {U"[gg8000]", 0, false}, {U"[ff80001]", 0, false},
      {U"[", 0, false},         {U"x[-]", 0, false},
  };
  for (const Case& c : cases) {
    Color colour = Color::white();
    bool pop = false;
    EXPECT_EQ(TextLayout::ParseSymbol(c.text, 0, &colour, &pop), c.length)
        << TextLayout::Encode(c.text);
    if (c.length) {
      EXPECT_EQ(pop, c.pop);
    }
  }
  Color colour = Color::white();
  TextLayout::ParseSymbol(U"[ff8000]", 0, &colour);
  EXPECT_FLOAT_EQ(colour.r, 1.0f);
  EXPECT_FLOAT_EQ(colour.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(colour.b, 0.0f);
  EXPECT_EQ(TextLayout::StripSymbols("[ff0000]red[-] and [00ff00]green"), "red and green");
}

// At 5 a character, a width of 25 holds hello exactly, and the space after it is dropped at the
// break. A height of 25 holds two lines of 10, and 5 holds none, which gives empty text and false.
// AVAV would be 20 wide without kerning; each AV pair takes off 1, so it goes into 19.
TEST(TextLayoutTest, WrapsAtSpacesCjkAndInsideLongWords) {
  FixedFont font;  // size 10: Latin 5 wide, CJK 10 wide, lines 10 high
  struct Case {
    const char* name;
    std::u32string text;
    float width, height;
    int maxLines;
    bool encoding;
    std::u32string expected;
    bool fits;
  };
  const Case cases[] = {
      {"fits on one line", U"hello", 100, 1e6f, 0, true, U"hello", true},
      {"breaks at the space", U"hello world", 30, 1e6f, 0, true, U"hello\nworld", true},
      {"space at the full line's end", U"hello world", 25, 1e6f, 0, true, U"hello\nworld", true},
      {"long word is cut", U"abcdefgh", 20, 1e6f, 0, true, U"abcd\nefgh", true},
      {"CJK breaks anywhere", U"中文字符", 25, 1e6f, 0, true, U"中文\n字符", true},
      {"kept line breaks", U"ab\ncd", 100, 1e6f, 0, true, U"ab\ncd", true},
      {"max lines cut", U"hello world", 30, 1e6f, 1, true, U"hello", false},
      {"height cut", U"hello world again", 30, 25, 0, true, U"hello\nworld", false},
      {"no room at all", U"hello", 30, 5, 0, true, U"", false},
      {"markup takes no width", U"[ff0000]hello[-] world", 30, 1e6f, 0, true,
       U"[ff0000]hello[-]\nworld", true},
      {"markup off counts the brackets", U"[-]ab", 20, 1e6f, 0, false, U"[-]a\nb", true},
      {"kerning lets it fit", U"AVAV", 19, 1e6f, 0, true, U"AVAV", true},
  };
  for (const Case& c : cases) {
    TextSettings s = At(font, c.width, c.height, c.maxLines);
    s.encoding = c.encoding;
    std::u32string out;
    EXPECT_EQ(TextLayout::WrapText(s, c.text, out), c.fits) << c.name;
    EXPECT_EQ(TextLayout::Encode(out), TextLayout::Encode(c.expected)) << c.name;
  }
}

// When 3 is too narrow for a single character, the output opens with a line break and the text
// starts on the next line at the full 20. Zero is a real width with the same effect, while -1 does
// not push the text down.
TEST(TextLayoutTest, FirstLineCanHaveAWidthOfItsOwn) {
  FixedFont font;
  struct Case {
    float first;
    std::u32string text, expected;
  };
  const Case cases[] = {
      {10, U"ab cdef gh", U"ab\ncdef\ngh"},  // the rest of a row, then full lines of 20
      {3, U"ab cd", U"\nab\ncd"},            // not even a character fits after the row
      {0, U"中文", U"\n中文"},
      {-1, U"ab cdef gh", U"ab\ncdef\ngh"},
  };
  for (const Case& c : cases) {
    TextSettings s = At(font, 20);
    s.firstLineWidth = c.first;
    std::u32string out;
    EXPECT_TRUE(TextLayout::WrapText(s, c.text, out)) << c.first;
    EXPECT_EQ(TextLayout::Encode(out), TextLayout::Encode(c.expected)) << c.first;
  }
}

// Spacing goes between neighbours, not after the last: abc with 2 is 15 + 2 * 2 = 19, and two
// lines with 3 are 10 + 3 + 10 = 23 high. Empty text measures 0 high, not one line.
TEST(TextLayoutTest, MeasuresWidestLineWithSpacingKerningAndScale) {
  FixedFont font;
  struct Case {
    std::u32string text;
    float spacingX, spacingY, scale;
    Vector2 expected;
  };
  const Case cases[] = {
      {U"abc", 0, 0, 1, {15, 10}}, {U"abc", 2, 0, 1, {19, 10}},    {U"ab\nabcd", 0, 3, 1, {20, 23}},
      {U"AV", 0, 0, 1, {9, 10}},   {U"abcd", 0, 0, 0.5f, {10, 5}}, {U"中a", 0, 0, 1, {15, 10}},
      {U"", 0, 0, 1, {0, 0}},
  };
  for (const Case& c : cases) {
    TextSettings s = At(font, 1e6f);
    s.spacingX = c.spacingX;
    s.spacingY = c.spacingY;
    s.fontScale = c.scale;
    Vector2 size = TextLayout::CalculatePrintedSize(s, c.text);
    EXPECT_FLOAT_EQ(size.x, c.expected.x) << TextLayout::Encode(c.text);
    EXPECT_FLOAT_EQ(size.y, c.expected.y) << TextLayout::Encode(c.text);
  }
}

// Colours nest: green is pushed over red, so the first [-] uncovers red for d and the second white
// for e. y runs down from 0 at the top of the first line, which puts the bottom of the second at
// -20.
TEST(TextLayoutTest, PrintsOneQuadPerVisibleGlyphWithMarkupColours) {
  FixedFont font;
  TextSettings s = At(font, 100);
  std::vector<Vector3> v;
  std::vector<Vector2> u;
  std::vector<Color32> c;
  TextLayout::Print(s, U"a [ff0000]b[00ff00]c[-]d[-]e\nf", v, u, c);
  ASSERT_EQ(v.size(), 6u * 4u);  // the space draws nothing
  EXPECT_EQ(c[0], Color32(255, 255, 255, 255));
  EXPECT_EQ(c[4], Color32(255, 0, 0, 255));
  EXPECT_EQ(c[8], Color32(0, 255, 0, 255));
  EXPECT_EQ(c[12], Color32(255, 0, 0, 255));  // back to red after one pop
  EXPECT_EQ(c[16], Color32(255, 255, 255, 255));
  // 'b' after "a " starts at x 10; corners bottom-left, top-left, top-right, bottom-right.
  EXPECT_EQ(v[4], Vector3(10, -10, 0));
  EXPECT_EQ(v[5], Vector3(10, 0, 0));
  EXPECT_EQ(v[6], Vector3(15, 0, 0));
  EXPECT_EQ(v[7], Vector3(15, -10, 0));
  // The second line starts at the left, one line lower.
  EXPECT_EQ(v[20], Vector3(0, -20, 0));

  // With the markup off the brackets print.
  v.clear();
  u.clear();
  c.clear();
  s.encoding = false;
  TextLayout::Print(s, U"[-]", v, u, c);
  EXPECT_EQ(v.size(), 12u);
}

TEST(TextLayoutTest, AlignsLinesAndAppliesTintAndGradient) {
  FixedFont font;
  struct Case {
    TextAlignment alignment;
    float firstX;
  };
  for (Case c : {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 40},
                 Case{TextAlignment::Right, 80}}) {
    TextSettings s = At(font, 100);
    s.alignment = c.alignment;
    std::vector<Vector3> v;
    std::vector<Vector2> u;
    std::vector<Color32> col;
    TextLayout::Print(s, U"abcd", v, u, col);
    ASSERT_FALSE(v.empty());
    EXPECT_FLOAT_EQ(v[0].x, c.firstX);
  }
  TextSettings s = At(font, 100);
  s.tint = Color(1, 1, 1, 0.5f);
  s.gradient = true;
  s.gradientTop = Color::white();
  s.gradientBottom = Color::black();
  std::vector<Vector3> v;
  std::vector<Vector2> u;
  std::vector<Color32> col;
  // The tint multiplies the gradient, so its alpha of 0.5 reaches both ends as 128 while the
  // colours stay black and white.
  TextLayout::Print(s, U"a", v, u, col);
  ASSERT_EQ(col.size(), 4u);
  EXPECT_EQ(col[0], Color32(0, 0, 0, 128));        // bottom
  EXPECT_EQ(col[1], Color32(255, 255, 255, 128));  // top
}

TEST(TextLayoutTest, SkipsMissingGlyphsAndSurvivesDeepMarkup) {
  FixedFont font;
  TextSettings s = At(font, 100);
  EXPECT_FLOAT_EQ(TextLayout::CalculatePrintedSize(s, U"a\x01b").x, 10);
  std::u32string deep;
  for (int i = 0; i < 40; ++i) deep += U"[102030]";
  deep += U"x";
  // Five more pops than pushes: the surplus must have no effect, so that y is drawn in the default
  // white.
  for (int i = 0; i < 45; ++i) deep += U"[-]";
  deep += U"y";
  std::vector<Vector3> v;
  std::vector<Vector2> u;
  std::vector<Color32> c;
  TextLayout::Print(s, deep, v, u, c);
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[0], Color32(0x10, 0x20, 0x30, 255));
  EXPECT_EQ(c[4], Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace engine
