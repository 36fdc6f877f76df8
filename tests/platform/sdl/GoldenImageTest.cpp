// Pictures drawn by the SDL back end compared with committed golden PNGs. Run with
// VARNOS_UPDATE_GOLDENS=1 to write the goldens (and the README's screenshot) afresh.
#include <string>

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
