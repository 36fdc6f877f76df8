/*
 * Checks how a label turns text, box and overflow mode into wrapped text, size, scale and
 * vertices, and how the FreeType font and its glyph atlas supply metrics and images. The label
 * tests mostly use a fixed-width font, so results can be counted by hand; sizes are read straight
 * after a setter, geometry after a world step. The font tests read atlas pixels back through a
 * glyph's texture coordinates. Those are fractions of the atlas size, so they go out of date when
 * the atlas grows and must be fetched again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/base/File.h"
#include "platform/ui/FreeTypeFont.h"
#include "tests/support/ui/UiFixtures.h"

namespace engine {
namespace {

using testing::UiWorld;

// A width of 30 holds six characters, so "aaa bbb" at 35 has to break, and a height of 20 holds
// two lines: clamping drops the last two words and fits() is false. For shrinking, eight
// characters need 40 and have 20, so the scale becomes 0.5 and the text stays on one line.
TEST(TextLabelTest, OverflowModesFitTheTextOrTheWidget) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  // Font size 10: 5 pixels per Latin character, lines 10 high.
  struct Case {
    const char* name;
    LabelOverflow overflow;
    int width, height;
    std::string text;
    std::string processed;
    int widthAfter, heightAfter;
    float scale;
    bool fits;
  };
  const Case cases[] = {
      {"clamp cuts lines", LabelOverflow::ClampContent, 30, 20, "aaa bbb ccc ddd", "aaa\nbbb", 30,
       20, 1, false},
      {"clamp fits", LabelOverflow::ClampContent, 100, 20, "aaa bbb", "aaa bbb", 100, 20, 1, true},
      {"resize freely", LabelOverflow::ResizeFreely, 10, 10, "abcd\nab", "abcd\nab", 20, 20, 1,
       true},
      {"resize height", LabelOverflow::ResizeHeight, 30, 10, "aaa bbb ccc", "aaa\nbbb\nccc", 30, 30,
       1, true},
      {"shrink", LabelOverflow::ShrinkContent, 20, 10, "abcdefgh", "abcdefgh", 20, 10, 0.5f, true},
      {"shrink not needed", LabelOverflow::ShrinkContent, 50, 10, "abcd", "abcd", 50, 10, 1, true},
  };
  for (const Case& c : cases) {
    TextLabel* l = world.Label(panel->transform(), c.text, 0, c.width, c.height);
    l->SetOverflowMethod(c.overflow);
    // Read without a world step in between, so the getters must already reflect the mode just set.
    EXPECT_EQ(l->processedText(), c.processed) << c.name;
    EXPECT_EQ(l->width(), c.widthAfter) << c.name;
    EXPECT_EQ(l->height(), c.heightAfter) << c.name;
    EXPECT_FLOAT_EQ(l->fontScale(), c.scale) << c.name;
    EXPECT_EQ(l->fits(), c.fits) << c.name;
  }
}

TEST(TextLabelTest, MaxLinesAndMarkupSwitch) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  // Four characters fit a line, so the text needs three lines; the height has room for ten, which
  // leaves the line limit as the reason cc is dropped. Markup is kept in the processed text and
  // takes no width.
  TextLabel* l = world.Label(panel->transform(), "[ff0000]aa[-] bb cc", 0, 20, 100);
  l->SetOverflowMethod(LabelOverflow::ClampContent);
  l->SetMaxLineCount(2);
  EXPECT_EQ(l->processedText(), "[ff0000]aa[-]\nbb");
  EXPECT_FALSE(l->fits());
  world.Step();
  EXPECT_EQ(l->geometry().cols[0], Color32(255, 0, 0, 255));
  l->SetSupportEncoding(false);
  l->SetMaxLineCount(0);
  l->SetDimensions(1000, 100);
  world.Step();
  // The brackets print now: 19 characters, 2 spaces.
  EXPECT_EQ(l->geometry().verts.size(), 17u * 4u);
  EXPECT_EQ(l->geometry().cols[0], Color32(255, 255, 255, 255));
  EXPECT_FLOAT_EQ(l->printedSize().x, 19 * 5);
}

// Vertices are relative to the pivot, and "ab" is 10 by 10 in a 100 by 30 rectangle. Centred, its
// first corner is at -5, -5; with a bottom right pivot the text ends at x 0 and starts at -10.
// Automatic takes the side from the pivot, while Right under a top left pivot gives 100 - 10 = 90.
TEST(TextLabelTest, TextSitsInTheRectByPivotAndAlignment) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  TextLabel* l = world.Label(panel->transform(), "ab", 0, 100, 30);
  l->SetOverflowMethod(LabelOverflow::ClampContent);
  struct Case {
    WidgetPivot pivot;
    LabelAlignment alignment;
    Vector3 firstBottomLeft;
  };
  const Case cases[] = {
      {WidgetPivot::TopLeft, LabelAlignment::Automatic, {0, -10, 0}},
      {WidgetPivot::Center, LabelAlignment::Automatic, {-5, -5, 0}},
      {WidgetPivot::BottomRight, LabelAlignment::Automatic, {-10, 0, 0}},
      {WidgetPivot::TopLeft, LabelAlignment::Right, {90, -10, 0}},
  };
  for (const Case& c : cases) {
    l->SetPivot(c.pivot);
    l->SetAlignment(c.alignment);
    world.Step();
    ASSERT_FALSE(l->geometry().verts.empty());
    EXPECT_EQ(l->geometry().verts[0], c.firstBottomLeft) << static_cast<int>(c.pivot);
  }
}

// The copies come first in the vertex list and the text last, as later quads cover earlier ones. A
// distance of 2, 3 moves the shadow right and down, so y changes sign; the outline uses the four
// sign combinations.
TEST(TextLabelTest, EffectsDrawCopiesBehindTheText) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  TextLabel* l = world.Label(panel->transform(), "a", 0, 100, 10);
  l->SetPivot(WidgetPivot::TopLeft);
  l->SetEffectColor(Color(0, 0, 1, 0.5f));
  l->SetEffectDistance({2, 3});
  l->SetAlpha(0.5f);
  struct Case {
    LabelEffect effect;
    std::vector<Vector2> offsets;
  };
  const Case cases[] = {
      {LabelEffect::None, {}},
      {LabelEffect::Shadow, {{2, -3}}},
      {LabelEffect::Outline, {{2, -3}, {-2, 3}, {2, 3}, {-2, -3}}},
  };
  for (const Case& c : cases) {
    l->SetEffectStyle(c.effect);
    world.Step();
    const auto& g = l->geometry();
    ASSERT_EQ(g.verts.size(), (c.offsets.size() + 1) * 4) << static_cast<int>(c.effect);
    for (std::size_t k = 0; k < c.offsets.size(); ++k) {
      EXPECT_EQ(g.verts[k * 4], Vector3(c.offsets[k].x, -10 + c.offsets[k].y, 0));
      // Effect alpha 0.5 times the final alpha 0.5, scaled by the glyph's partial alpha 128.
      EXPECT_EQ(g.cols[k * 4], Color32(0, 0, 255, 32));
    }
    // The text itself comes last, on top.
    EXPECT_EQ(g.verts[c.offsets.size() * 4], Vector3(0, -10, 0));
    EXPECT_EQ(g.cols[c.offsets.size() * 4], Color32(255, 255, 255, 128));
  }
}

TEST(TextLabelTest, TemplateFieldsAndMakePixelPerfect) {
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  TextLabel* l = world.Label(panel->transform(), "abcd\nab", 0, 7, 7);
  l->MakePixelPerfect();
  EXPECT_EQ(l->width(), 20);
  EXPECT_EQ(l->height(), 20);
  FieldCollector c;
  l->Reflect(c);
  std::vector<std::string> names;
  for (auto& f : c.fields) names.push_back(f.name);
  // Looks each name up in the collected list, so extra fields or another order pass, while a
  // renamed or missing field fails with its name printed.
  for (const char* n :
       {"text", "font", "fontSize", "overflowMethod", "maxLineCount", "supportEncoding",
        "applyGradient", "gradientTop", "gradientBottom", "effectStyle", "effectColor",
        "effectDistance", "spacingX", "color", "depth", "pivot", "width", "height", "leftAnchor"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}

// The packaged UI font: real, deterministic glyph metrics for Latin and Chinese text.
TEST(FreeTypeFontTest, MeasuresLatinAndChineseFromThePackagedFont) {
  std::filesystem::path path =
      std::filesystem::path(VARNOS_ASSETS_DIR) / "Resources" / "Font" / "wqy-microhei.ttc";
  auto bytes = File::ReadAll(path);
  ASSERT_TRUE(bytes.has_value()) << path;
  auto font = FreeTypeFont::FromBytes(*bytes, path.string());
  ASSERT_NE(font, nullptr);
  auto again = FreeTypeFont::FromBytes(*bytes, "again");
  GlyphInfo a, b, zh;
  ASSERT_TRUE(font->GetGlyph('a', 20, a));
  ASSERT_TRUE(font->GetGlyph(U'中', 20, zh));
  ASSERT_TRUE(again->GetGlyph('a', 20, b));
  EXPECT_EQ(a.advance, b.advance);
  EXPECT_GT(a.advance, 0);
  EXPECT_LT(a.advance, zh.advance);
  EXPECT_NEAR(zh.advance, 20, 1);  // CJK glyphs are one em wide
  GlyphInfo a40;
  ASSERT_TRUE(font->GetGlyph('a', 40, a40));
  EXPECT_NEAR(a40.advance, 2 * a.advance, 0.1);
  GlyphInfo none;
  EXPECT_FALSE(font->GetGlyph(0x10FFFD, 20, none));

  // Printed through a label's layout: "中文" is two em wide, a wrap at one em splits it.
  TextSettings s;
  // The settings hold a raw pointer, so font has to outlive s.
  s.font = font.get();
  s.fontSize = 20;
  s.regionWidth = 25;
  std::u32string out;
  EXPECT_TRUE(TextLayout::WrapText(s, U"中文", out));
  EXPECT_EQ(out, U"中\n文");
}

// Returns null when the file cannot be read or its bytes are refused, so callers assert on the
// result. An ASSERT in here would not compile, as it needs a function returning void.
std::shared_ptr<FreeTypeFont> UiFont() {
  std::filesystem::path path =
      std::filesystem::path(VARNOS_ASSETS_DIR) / "Resources" / "Font" / "wqy-microhei.ttc";
  auto bytes = File::ReadAll(path);
  EXPECT_TRUE(bytes.has_value()) << path;
  return bytes ? FreeTypeFont::FromBytes(*bytes, path.string()) : nullptr;
}

// The coverage of the texels a glyph's texture coordinates name, row by row.
std::vector<std::uint8_t> Image(const Texture2D& atlas, const GlyphInfo& g) {
  // Turns a texture coordinate back into a texel index. The small addition absorbs rounding:
  // 36.9999 would otherwise floor to 36 instead of 37. The size is the atlas's present one, so the
  // glyph's coordinates must be just as recent.
  auto texel = [](float uv, int size) {
    return static_cast<int>(std::floor(uv * static_cast<float>(size) + 1e-3f));
  };
  std::vector<std::uint8_t> out;
  // The end coordinates are exclusive, so equal ones, as a space has, give an empty image.
  for (int y = texel(g.u0.y, atlas.height()); y < texel(g.u1.y, atlas.height()); ++y)
    for (int x = texel(g.u0.x, atlas.width()); x < texel(g.u1.x, atlas.width()); ++x)
      out.push_back(atlas.GetPixel(x, y).a);
  return out;
}

// Each glyph measured is drawn into the font's atlas once, where its texture coordinates point.
TEST(FreeTypeFontTest, DrawsEachGlyphIntoItsAtlas) {
  auto font = UiFont();
  ASSERT_NE(font, nullptr);
  auto* atlas = dynamic_cast<const Texture2D*>(font->texture());
  ASSERT_NE(atlas, nullptr);
  for (char32_t ch : {U'A', U'g', U'中'}) {
    SCOPED_TRACE(static_cast<int>(ch));
    GlyphInfo g;
    ASSERT_TRUE(font->GetGlyph(ch, 24, g));
    EXPECT_LT(g.u0.x, g.u1.x);
    EXPECT_LT(g.u0.y, g.u1.y);
    EXPECT_GE(g.u0.x, 0);
    EXPECT_LE(g.u1.y, 1);
    // The image is as large as the quad it is drawn on, and inked inside.
    auto w = static_cast<float>(atlas->width()), h = static_cast<float>(atlas->height());
    // A difference in texture coordinates times the atlas size is a size in texels; matching the
    // quad means one texel per unit, without stretching.
    EXPECT_NEAR((g.u1.x - g.u0.x) * w, g.v1.x - g.v0.x, 0.01);
    EXPECT_NEAR((g.u1.y - g.u0.y) * h, g.v1.y - g.v0.y, 0.01);
    int inked = 0;
    for (std::uint8_t a : Image(*atlas, g)) inked += a > 128;
    EXPECT_GT(inked, 10);
  }
  // Taken after the loop has drawn A at size 24, so asking for it again must leave the revision
  // where it is.
  std::uint32_t revision = atlas->revision();
  GlyphInfo again, space;
  ASSERT_TRUE(font->GetGlyph(U'A', 24, again));
  EXPECT_EQ(atlas->revision(), revision);  // cached: not drawn twice
  ASSERT_TRUE(font->GetGlyph(U' ', 24, space));
  EXPECT_EQ(space.u0, space.u1);  // nothing to draw

  // A label of the font draws through its atlas.
  testing::World world;
  GameObject* go = GameObject::Create("Label");
  auto* label = go->AddComponent<TextLabel>();
  label->SetFont(font);
  EXPECT_EQ(label->mainTexture(), font->texture());
}

TEST(GlyphAtlasTest, GrowsAPageAtATimeAndNeverMovesItsImages) {
  GlyphAtlas atlas;
  std::vector<unsigned char> ink(300 * 300, 255);
  std::vector<std::pair<int, int>> placed;
  int x = 0, y = 0;
  while (atlas.Add(300, 300, ink.data(), 300, x, y)) placed.emplace_back(x, y);
  // full() tells that an image was refused, not that no space is left: the 20 by 20 one below
  // still goes in.
  EXPECT_TRUE(atlas.full());
  EXPECT_EQ(atlas.height(), GlyphAtlas::kMaxHeight);
  EXPECT_EQ(atlas.growths(),
            static_cast<std::uint32_t>(GlyphAtlas::kMaxHeight / GlyphAtlas::kSize - 1));
  // Each shelf takes 300 rows and a gap. With a gap of one row, 8192 / 301 gives 27 whole shelves,
  // and 27 * 3 is 81.
  ASSERT_EQ(placed.size(), 81u);  // three a shelf, 27 shelves in 8192 rows
  // Every image is where it was placed, pages grown since or not, with gaps between.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    auto [px, py] = placed[i];
    if (i > 0) {
      EXPECT_NE(placed[i], placed[i - 1]);
    }
    // The first and last texels are inked and the one just right of the image is empty, so
    // neighbouring images on a shelf do not touch.
    EXPECT_EQ(atlas.texture()->GetPixel(px, py).a, 255) << i;
    EXPECT_EQ(atlas.texture()->GetPixel(px + 299, py + 299).a, 255) << i;
    EXPECT_EQ(atlas.texture()->GetPixel(px + 300, py).a, 0) << i;
  }
  // A smaller image still fits a shelf end; empty and too wide ones never fit.
  EXPECT_TRUE(atlas.Add(20, 20, ink.data(), 300, x, y));
  EXPECT_FALSE(atlas.Add(0, 5, ink.data(), 300, x, y));
  EXPECT_FALSE(atlas.Add(2000, 5, ink.data(), 2000, x, y));
}

// Far more glyphs than one page holds: the atlas grows, every glyph keeps an image, and a
// label filled before the growth is filled again with the texture coordinates of now.
TEST(FreeTypeFontTest, TheAtlasGrowsPastAPageAndLabelsFollow) {
  auto font = UiFont();
  ASSERT_NE(font, nullptr);
  auto* atlas = dynamic_cast<const Texture2D*>(font->texture());
  ASSERT_NE(atlas, nullptr);
  UiWorld world;
  auto* panel = world.Panel("Panel", 0);
  TextLabel* label = world.Label(panel->transform(), "中", 0, 100, 100);
  label->SetFont(font);
  label->SetFontSize(64);
  world.Step();
  GlyphInfo first;
  ASSERT_TRUE(font->GetGlyph(U'中', 64, first));
  std::vector<std::uint8_t> image = Image(*atlas, first);
  ASSERT_EQ(label->geometry().uvs.size(), 4u);
  EXPECT_EQ(label->geometry().uvs[0], first.u0);
  // A thousand ideographs at 64 pixels take over three pages.
  for (char32_t ch = 0x4E00; ch < 0x4E00 + 1000; ++ch) {
    GlyphInfo g;
    ASSERT_TRUE(font->GetGlyph(ch, 64, g));
  }
  EXPECT_GT(atlas->height(), 3 * GlyphAtlas::kSize);
  EXPECT_GT(font->uvEpoch(), 0u);
  GlyphInfo again, last;
  // Fetched again because a taller atlas makes the same row a smaller fraction: row 512 is 0.5 of
  // 1024 but 0.25 of 2048. The texels themselves must not have changed.
  ASSERT_TRUE(font->GetGlyph(U'中', 64, again));
  EXPECT_EQ(Image(*atlas, again), image);
  ASSERT_TRUE(font->GetGlyph(0x4E00 + 999, 64, last));
  std::vector<std::uint8_t> lastImage = Image(*atlas, last);
  EXPECT_GT(
      std::count_if(lastImage.begin(), lastImage.end(), [](std::uint8_t a) { return a > 128; }),
      10);
  EXPECT_GE(last.u0.y * static_cast<float>(atlas->height()), 3.0f * GlyphAtlas::kSize);
  EXPECT_LE(last.u1.y, 1);
  // Nothing was set on the label since the first step, so it has to notice the growth by itself
  // and refill.
  world.Step();
  ASSERT_EQ(label->geometry().uvs.size(), 4u);
  EXPECT_EQ(label->geometry().uvs[0], again.u0);
  EXPECT_EQ(label->geometry().uvs[2], again.u1);
}

// Each refusal gives null and logs an error. The world collects those errors, so it has to exist
// before the first call.
TEST(FreeTypeFontTest, RejectsBytesThatAreNoFont) {
  testing::World world;
  EXPECT_EQ(FreeTypeFont::FromBytes("not a font", "junk"), nullptr);
  EXPECT_EQ(FreeTypeFont::FromBytes("", "empty"), nullptr);
  EXPECT_EQ(world.errors.size(), 2u);
}

}  // namespace
}  // namespace engine
