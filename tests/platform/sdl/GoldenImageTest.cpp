// Pictures drawn by the SDL back end compared with committed golden PNGs. Run with
// VARNOS_UPDATE_GOLDENS=1 to write the goldens (and the README's screenshot) afresh.
#include <string>

#include "platform/objects/Template.h"

#include "platform/sprite/SpriteCollectionData.h"
#include "tests/platform/sdl/GoldenImage.h"

namespace engine {
namespace {

using GoldenImageTest = testing::GoldenTest;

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

// A list scrolled inside a clipping window: its rows are cut by the list's own region above
// and below and by the window's on the right, where the list runs past the window.
TEST_F(GoldenImageTest, AScrolledListInAClippedWindowLooksAsItsGolden) {
  std::string rows;
  for (int i = 0; i < 7; ++i) {
    std::string n = std::to_string(i);
    rows += std::string(i ? "," : "") + R"({"name": "Row)" + n + R"(", "layer": 5,
      "transform": {"localPosition": [0, )" +
            std::to_string(66 - 56 * i) + R"(, 0]},
      "components": [{"type": "AtlasSprite", "fields": {"atlas": "UIAtlas/Notice",
        "spriteName": "button", "type": "Sliced", "width": 440, "height": 48, "depth": 3}}],
      "children": [
        {"name": "Icon", "layer": 5, "transform": {"localPosition": [-190, 0, 0]},
         "components": [{"type": "AtlasSprite", "fields": {"atlas": "UIAtlas/Notice",
           "spriteName": "item)" +
            std::to_string(i % 6) + R"(", "width": 40, "height": 40,
           "depth": 4}}]},
        {"name": "Label", "layer": 5, "transform": {"localPosition": [20, 0, 0]},
         "components": [{"type": "TextLabel", "fields": {"text": "Row )" +
            n + R"( of the list",
           "font": "Font/wqy-microhei", "fontSize": 24, "width": 360, "height": 30,
           "depth": 5}}]}]})";
  }
  // The window clips to 480 x 360 around its middle; the list's region, 480 x 240, sits 120 to
  // the right and 20 down, scrolled 50 up (the panel moved, its offset back) as a scroll view
  // leaves it.
  std::string json = R"({"name": "ClippedWindow", "layer": 5,
    "components": [{"type": "WidgetPanel", "fields": {"depth": 1, "clipping": "SoftClip",
      "baseClipRegion": [0, 0, 480, 360], "clipSoftness": [0, 0]}}],
    "children": [
      {"name": "Frame", "layer": 5, "components": [{"type": "AtlasSprite", "fields": {
        "atlas": "UIAtlas/Notice", "spriteName": "dialog", "type": "Sliced", "width": 560,
        "height": 420}}]},
      {"name": "Title", "layer": 5, "transform": {"localPosition": [0, 150, 0]},
       "components": [{"type": "TextLabel", "fields": {"text": "A clipped window",
         "font": "Font/wqy-microhei", "fontSize": 28, "width": 400, "height": 36,
         "depth": 2}}]},
      {"name": "List", "layer": 5, "transform": {"localPosition": [120, 30, 0]},
       "components": [{"type": "WidgetPanel", "fields": {"depth": 2, "clipping": "SoftClip",
         "baseClipRegion": [0, 0, 480, 240], "clipOffset": [0, -50], "clipSoftness": [0, 0]}}],
       "children": [)" +
                     rows + "]}]}";
  auto clipped = Template::Parse(json, "nested clipping");
  ASSERT_NE(clipped, nullptr);
  GameObject* root = UiRoot();
  ASSERT_NE(clipped->Instantiate(root->transform()), nullptr);
  world->Steps(2);
  Capture();
  EXPECT_GT(sdl->trianglesDrawn(), 0);
  Compare("nested_clipping");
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
