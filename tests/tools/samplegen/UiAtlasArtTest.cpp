/*
 * Checks how UI atlas art is drawn: which kind a sprite's name gives, what the packed atlases
 * show, and what gets written from good and bad records. KindOf links the first two, since the
 * packed test uses it to choose the pixel checks a sprite must pass. That test loads atlases
 * through the engine, so its fixture sets the static assets path; the writing test works in a
 * temporary folder. The last test paints sheets straight onto a canvas.
 */
#include "tools/samplegen/ToolkitArt.h"
#include "tools/samplegen/UiAtlasArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "platform/objects/Resources.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/WidgetAtlas.h"
#include "tests/support/base/StorageFixtures.h"
#include "tests/support/objects/EngineTestSupport.h"

namespace varnos::tools {
namespace {

using Kind = UiAtlasArt::Kind;

// The table pairs near misses: rank2 is an icon but ranking a panel, partner5 a frame but partners
// a panel. iconbk is a panel in spite of its first letters, Btn_Close and Gold show that capitals
// are accepted, and an unknown name such as whatever ends up as a panel.
TEST(UiAtlasArt, SpriteNamesPickTheirDrawing) {
  struct Case {
    const char* name;
    Kind kind;
  } cases[] = {
      {"dialog", Kind::kPanel},        {"frame", Kind::kPanel},    {"toastbk", Kind::kPanel},
      {"iconbk", Kind::kPanel},        {"whatever", Kind::kPanel}, {"button", Kind::kButton},
      {"Btn_Close", Kind::kButton},    {"mask", Kind::kMask},      {"dot", Kind::kDot},
      {"item0", Kind::kIcon},          {"icon_gold", Kind::kIcon}, {"pingzhi_item3", Kind::kFrame},
      {"gif_sheet4x2", Kind::kSheet},  {"master2", Kind::kFrame},  {"partner5", Kind::kFrame},
      {"partners", Kind::kPanel},      {"head_mira", Kind::kIcon}, {"Gold", Kind::kIcon},
      {"jiantou2", Kind::kIcon},       {"rank2", Kind::kIcon},     {"youjiandakai", Kind::kIcon},
      {"youjiandiban1", Kind::kPanel}, {"ranking", Kind::kPanel},
  };
  for (const Case& c : cases) EXPECT_EQ(UiAtlasArt::KindOf(c.name), c.kind) << c.name;
}

// Weighted brightness from 0 to 255 in whole numbers: pure green gives 255 * 6 / 10 = 153, pure
// blue 25. Alpha plays no part in it.
int Luma(engine::Color32 p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

// The first pixels past each slicing border are the middle's own colour: the stretched middle
// carries no piece of a frame or bevel.
template <class At>
void ExpectMiddleFromBorderOn(const engine::AtlasSpriteData& s, At at, engine::Color32 centre,
                              bool sides) {
  // A border of 0 means no slice on that side, and the pixel tested would be the sprite's own
  // edge, so it is skipped. With a height of 40 and borders of 10, row 10 is the first below the
  // top border and row 29 the last above the bottom one.
  if (s.borderTop > 0) {
    EXPECT_EQ(at(s.width / 2, s.borderTop), centre);
  }
  if (s.borderBottom > 0) {
    EXPECT_EQ(at(s.width / 2, s.height - 1 - s.borderBottom), centre);
  }
  if (!sides) return;
  if (s.borderLeft > 0) {
    EXPECT_EQ(at(s.borderLeft, s.height / 2), centre);
  }
  if (s.borderRight > 0) {
    EXPECT_EQ(at(s.width - 1 - s.borderRight, s.height / 2), centre);
  }
}

// The packed atlases, as the UI draws them.
class PackedUiAtlases : public ::testing::Test {
 protected:
  // The member w is built before this body runs and destroyed after the destructor's body, so the
  // path is set and cleared while the world exists. The setting is static, and clearing it keeps
  // it from reaching tests that run later.
  PackedUiAtlases() { engine::Application::SetPackagedAssetsPath(VARNOS_ASSETS_DIR); }
  ~PackedUiAtlases() override { engine::Application::SetPackagedAssetsPath({}); }
  engine::testing::World w;
};

TEST_F(PackedUiAtlases, EveryRecordDrawsFromATextureOfItsSizeShowingWhatItsSpritesAre) {
  int atlases = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(engine::Resources::folder() / "UIAtlas")) {
    if (entry.path().extension() != ".json") continue;
    ++atlases;
    std::string name = "UIAtlas/" + entry.path().stem().string();
    auto record = nlohmann::json::parse(*engine::File::ReadAll(entry.path()));
    auto atlas = engine::Resources::Load<engine::WidgetAtlas>(name);
    ASSERT_NE(atlas, nullptr) << name;
    auto texture = dynamic_cast<const engine::Texture2D*>(atlas->texture());
    ASSERT_NE(texture, nullptr) << name << " has no texture";
    ASSERT_NE(atlas->material(), nullptr) << name;
    EXPECT_EQ(texture->width(), record.value("textureWidth", 0)) << name;
    EXPECT_EQ(texture->height(), record.value("textureHeight", 0)) << name;

    std::vector<engine::Color32> icons;
    for (const std::string& spriteName : atlas->GetListOfSprites()) {
      const auto& s = *atlas->GetSprite(spriteName);
      // Record pixels count from the top, the texture's rows from the bottom.
      auto at = [&](int x, int y) {
        // In a texture 64 high, the top row of a sprite with s.y = 0 is texture row 63.
        return texture->GetPixel(s.x + x, texture->height() - 1 - (s.y + y));
      };
      const engine::Color32 centre = at(s.width / 2, s.height / 2);
      SCOPED_TRACE(name + ":" + spriteName);
      switch (UiAtlasArt::KindOf(spriteName)) {
        case Kind::kPanel: {
          // Dark inside, with a lighter edge.
          EXPECT_LT(Luma(centre), 70);
          EXPECT_GT(centre.a, 200);
          EXPECT_GT(Luma(at(0, s.height / 2)), Luma(centre) + 60);
          EXPECT_GT(Luma(at(s.width / 2, 0)), Luma(centre) + 60);
          ExpectMiddleFromBorderOn(s, at, centre, true);
          break;
        }
        case Kind::kButton:
          // Coloured and lit from above (the glint of the bevel may reach the sides' borders).
          EXPECT_GT(centre.b, centre.r + 60);
          EXPECT_EQ(centre.a, 255);
          EXPECT_GT(Luma(at(s.width / 2, 1)), Luma(at(s.width / 2, s.height - 2)) + 60);
          ExpectMiddleFromBorderOn(s, at, centre, false);
          break;
        case Kind::kSheet:
          // Opaque frames, the first in the lower-left corner.
          EXPECT_EQ(centre.a, 255);
          EXPECT_EQ(at(1, s.height - 2).a, 255);
          break;
        case Kind::kMask:
          for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
              ASSERT_EQ(at(x, y), (engine::Color32{255, 255, 255, 255})) << x << "," << y;
          break;
        case Kind::kDot:
          EXPECT_EQ(centre, (engine::Color32{255, 255, 255, 255}));
          EXPECT_EQ(at(0, 0).a, 0);
          break;
        case Kind::kIcon:
          // Sampled off centre: a 30 x 30 icon is read at (20, 20). This one pixel stands for the
          // icon in the comparison below, so two icons that agree here fail even if they differ
          // elsewhere.
          icons.push_back(at(s.width * 2 / 3, s.height * 2 / 3));
          EXPECT_EQ(icons.back().a, 255);
          break;
        case Kind::kFrame:
          // A coloured edge around a clear middle, for the icon under it to show through.
          EXPECT_EQ(centre.a, 0);
          EXPECT_EQ(at(0, s.height / 2).a, 255);
          break;
      }
    }
    for (std::size_t i = 0; i < icons.size(); ++i)
      for (std::size_t k = i + 1; k < icons.size(); ++k)
        EXPECT_NE(icons[i], icons[k]) << name << ": icons " << i << " and " << k << " look alike";
  }
  // Without this an empty folder would pass, as the loop would have nothing to check.
  EXPECT_GT(atlases, 0);
  EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}

TEST(UiAtlasArt, BadRecordsAreSkippedAndGoodOnesStillDrawn) {
  engine::testing::TempFolder tmp;
  const auto atlases = tmp.path() / "Resources" / "UIAtlas";
  std::filesystem::create_directories(atlases);
  struct Record {
    const char* file;
    const char* json;
  } records[] = {
      // No size given: the smallest power of two holding the sprites.
      {"Sized.json", R"({"texture": "UIAtlas/Sized_atlas",
                         "sprites": [{"name": "button", "x": 60, "y": 0, "width": 40, "height": 40},
                                     {"name": "bad", "x": -5, "y": 0, "width": 4, "height": 4}]})"},
      {"Escape.json", R"({"texture": "../../Escape", "textureWidth": 8, "textureHeight": 8})"},
      {"Absolute.json", R"({"texture": "/tmp/Absolute", "textureWidth": 8, "textureHeight": 8})"},
      {"Wrong.json", R"({"texture": "UIAtlas/Wrong_atlas", "sprites": [{"x": "left"}]})"},
      {"Huge.json", R"({"texture": "UIAtlas/Huge_atlas", "textureWidth": 100000})"},
      {"Garbage.json", "{not json"},
      {"Untextured.json", R"({"material": "Material/UI", "sprites": []})"},
  };
  for (const Record& r : records) ASSERT_TRUE(engine::File::WriteAtomic(atlases / r.file, r.json));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(UiAtlasArt::WriteAll(tmp.path() / "Resources"));
  std::string messages = testing::internal::GetCapturedStderr();
  // Untextured.json is left out of this list: it names no texture, so it gives nothing to draw,
  // and no message is demanded for it.
  for (const char* bad :
       {"Escape.json", "Absolute.json", "Wrong.json", "Huge.json", "Garbage.json"})
    EXPECT_NE(messages.find(bad), std::string::npos) << bad << " not reported: " << messages;

  auto bytes = engine::File::ReadAll(atlases / "Sized_atlas.png");
  ASSERT_TRUE(bytes);
  auto png = engine::Texture2D::DecodePng(*bytes, "Sized_atlas.png");
  ASSERT_NE(png, nullptr);
  // The usable sprite ends at x = 60 + 40 = 100 and y = 40, which round up to 128 and 64. The
  // sprite at x = -5 does not stop the atlas from being written.
  EXPECT_EQ(png->width(), 128);
  EXPECT_EQ(png->height(), 64);
  std::vector<std::string> written;
  for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.path()))
    if (e.path().extension() == ".png") written.push_back(e.path().filename().string());
  EXPECT_EQ(written, std::vector<std::string>{"Sized_atlas.png"});
  // Two levels up from Resources is the folder around the temporary one, where the recursive
  // search above does not look.
  EXPECT_FALSE(std::filesystem::exists(tmp.path().parent_path() / "Escape.png"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/Absolute.png"));
}

TEST(UiAtlasArt, SheetsHoldOneColouredFramePerCellFromTheBottomRow) {
  // Four by two cells on 64 x 32 are 16 pixels square. Canvas rows count from the top, so (2, 30)
  // lies in the lower row of cells, (2, 2) in the upper row and (18, 30) in the second column.
  Canvas canvas(64, 32);
  UiAtlasArt::Paint(canvas, {0, 0, 64, 32}, "gif_sheet4x2");
  // Frame 0 is the lower-left cell, frame 4 the upper-left: their corners differ in colour.
  Canvas::Rgba frame0 = canvas.At(2, 30), frame4 = canvas.At(2, 2), frame1 = canvas.At(18, 30);
  EXPECT_NE(frame0.r + frame0.g * 256, frame4.r + frame4.g * 256);
  EXPECT_NE(frame0.r + frame0.g * 256, frame1.r + frame1.g * 256);
  EXPECT_EQ(frame0.a, 255);
  // Names without counts, or with counts out of range, are not sheets.
  for (const char* name : {"sheet", "sheetAxB", "sheet0x2", "sheet99x1"}) {
    Canvas other(8, 8);
    EXPECT_FALSE(ToolkitArt::PaintSheet(other, {0, 0, 8, 8}, name)) << name;
  }
}

}  // namespace
}  // namespace varnos::tools
