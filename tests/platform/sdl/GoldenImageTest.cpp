// Pictures drawn by the SDL back end compared with committed golden PNGs. Run with
// VARNOS_UPDATE_GOLDENS=1 to write the goldens (and the README's screenshot) afresh.
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/File.h"
#include "platform/render/Texture2D.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "tests/platform/sdl/SdlFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::SdlTest;

// A channel may differ by this much (fonts and filtering of other library versions); a few
// pixels may differ more (glyph edges).
constexpr int kChannelTolerance = 24;
constexpr double kOutlierShare = 0.002;

bool Rewriting() {
  const char* v = std::getenv("VARNOS_UPDATE_GOLDENS");
  return v && *v && std::string(v) != "0";
}

fs::path GoldenFile(const std::string& name) {
  return fs::path(VARNOS_SOURCE_DIR) / "tests" / "platform" / "sdl" / "golden" / (name + ".png");
}

// RGBA, rows top first.
bool WritePng(const fs::path& file, int w, int h, const std::vector<std::uint8_t>& pixels) {
  fs::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, file.string().c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

class GoldenImageTest : public SdlTest {
 protected:
  // Compares the captured frame with the golden of that name (or writes it).
  void Compare(const std::string& name) {
    ASSERT_EQ(sdl->capturedWidth(), kWidth);
    ASSERT_EQ(sdl->capturedHeight(), kHeight);
    const auto& got = sdl->captured();
    fs::path file = GoldenFile(name);
    if (Rewriting()) {
      ASSERT_TRUE(WritePng(file, kWidth, kHeight, got)) << file;
      if (name == "widget_sample") {
        ASSERT_TRUE(WritePng(fs::path(VARNOS_SOURCE_DIR) / "docs" / "screenshot.png", kWidth,
                             kHeight, got));
      }
      return;
    }
    auto bytes = File::ReadAll(file);
    ASSERT_TRUE(bytes.has_value()) << file << " is missing: run with VARNOS_UPDATE_GOLDENS=1";
    auto golden = Texture2D::DecodePng(*bytes, file.string());
    ASSERT_NE(golden, nullptr);
    ASSERT_EQ(golden->width(), kWidth);
    ASSERT_EQ(golden->height(), kHeight);
    int outliers = 0, worst = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // The texture's rows run bottom first.
        Color32 want = golden->GetPixel(x, kHeight - 1 - y);
        const std::uint8_t* p = got.data() + (static_cast<std::size_t>(y) * kWidth + x) * 4;
        int d =
            std::max({std::abs(p[0] - want.r), std::abs(p[1] - want.g), std::abs(p[2] - want.b)});
        worst = std::max(worst, d);
        if (d > kChannelTolerance) ++outliers;
      }
    }
    bool ok = outliers <= static_cast<int>(kOutlierShare * kWidth * kHeight);
    if (!ok) WritePng(fs::current_path() / (name + ".actual.png"), kWidth, kHeight, got);
    EXPECT_TRUE(ok) << name << ": " << outliers << " pixels differ (worst by " << worst
                    << "); the picture drawn is " << (fs::current_path() / (name + ".actual.png"));
  }
};

// The UI templates drawn alone under a UI root: a new window's golden is one more line.
struct TemplateCase {
  const char* golden;
  const char* path;
};
const TemplateCase kTemplates[] = {
    {"widget_sample", "UIPrefab/WidgetSample"},
};

TEST_F(GoldenImageTest, UiTemplatesLookAsTheirGoldens) {
  for (const TemplateCase& c : kTemplates) {
    SCOPED_TRACE(c.golden);
    GameObject* root = UiRoot();
    ASSERT_NE(Window(c.path, root), nullptr);
    world->Steps(2);
    Capture();
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(c.golden);
    Object::DestroyImmediate(root);
  }
}

// Map tiles, actors and weapons of the sample sprite collections in rows, some tinted, one
// flipped, one scaled, one turned: what a map scene draws.
TEST_F(GoldenImageTest, SpriteSceneLooksAsItsGolden) {
  GameObject* camGo = GameObject::Create("MapCamera");
  camGo->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(2.25f);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.2f, 0.25f, 0.2f, 1});
  int row = 0;
  for (const char* name : {"newsence", "Actors", "Weapon"}) {
    auto collection = SpriteCollectionData::Find(name);
    ASSERT_NE(collection, nullptr) << name;
    for (int i = 0; i < collection->Count(); ++i) {
      GameObject* go = GameObject::Create(std::string(name) + std::to_string(i));
      go->transform()->SetLocalPosition(
          {-3.3f + 0.66f * static_cast<float>(i), 1.4f - 1.0f * static_cast<float>(row), 0});
      auto* s = go->AddComponent<Sprite>();
      s->SetSprite(collection, i);
      if (i % 4 == 1) s->SetColor({1, 0.6f, 0.6f, 1});
      if (i % 4 == 2) s->SetColor({1, 1, 1, 0.5f});
      if (row == 1 && i == 0) s->SetFlipX(true);
      if (row == 2 && i == 0) s->SetScale({1.5f, 1.5f, 1});
      if (row == 2 && i == 1) go->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    }
    ++row;
  }
  world->Steps(2);
  Capture();
  EXPECT_GT(sdl->trianglesDrawn(), 0);
  Compare("sprite_scene");
}

}  // namespace
}  // namespace engine
