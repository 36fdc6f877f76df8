// The toolkit's sample templates drawn by the SDL back end over state the test sets up, compared
// with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be
// had.
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/Resources.h"
#include "platform/objects/Template.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"
#include "render/effects/Grayness.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "ui/list/ChatScrollObj.h"
#include "ui/list/UIChatScrollView.h"
#include "ui/widgets/GifElement.h"
#include "ui/widgets/LabelElement.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteElement.h"
#include "ui/widgets/UIGroup.h"
#include "ui/widgets/UIPolygon.h"

namespace varnos::testing {
namespace {

class ToolkitGoldenTest : public engine::testing::GoldenTest {
 protected:
  // The template under a fresh UI root, drawn after `steps` frames.
  engine::GameObject* Show(const char* path, int steps = 2) {
    root = UiRoot();
    engine::GameObject* go = Window(path, root);
    if (go) world->Steps(steps);
    return go;
  }
  void Shows(const std::string& golden) {
    Capture();
    EXPECT_GT(sdl->trianglesDrawn(), 0);
    Compare(golden);
  }
  template <class T>
  static T* Find(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
  }

  engine::GameObject* root = nullptr;
};

// Templates drawn as they come, some after their animations ran a while.
TEST_F(ToolkitGoldenTest, SamplesLookAsTheirGoldens) {
  struct Case {
    const char* golden;
    const char* path;
    int steps;
  };
  const Case cases[] = {
      {"tab_row", "UIPrefab/TabRow", 2},
      {"sheet_animation", "UIPrefab/SheetAnimation", 17},
      {"character_preview", "UIPrefab/CharacterPreview", 10},
      {"motion_sample", "UIPrefab/MotionSample", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    ASSERT_NE(Show(c.path, c.steps), nullptr);
    Shows(c.golden);
    engine::Object::DestroyImmediate(root);
  }
}

TEST_F(ToolkitGoldenTest, ARadarChartWithItsCornersSet) {
  auto* chart = Find<UIPolygon>(Show("UIPrefab/RadarChart"));
  ASSERT_NE(chart, nullptr);
  chart->SetTweenPolygon(0.5f, {{0, 1.0f}, {1, 0.4f}, {2, 0.8f}, {3, 0.2f}, {4, 0.6f}, {5, 0.9f}},
                         Ease::Type::QuadOut);
  world->Steps(40);
  Shows("radar_chart");
}

TEST_F(ToolkitGoldenTest, ARichLayoutOfTextsAndSprites) {
  auto* group = Find<UIGroup>(Show("UIPrefab/RichText"));
  ASSERT_NE(group, nullptr);
  group->SetText({
      std::make_shared<LabelElement>("Found "),
      std::make_shared<SpriteElement>("icon_coin1", 28, 28),
      std::make_shared<LabelElement>(" a golden key ", 0, engine::Color(1, 0.85f, 0.2f, 1)),
      std::make_shared<GifElement>("gif_sheet4x2", 48, 24, 4, 2, engine::WrapMode::Loop, 0.1f),
      std::make_shared<LabelElement>(" and a long line of text that wraps onto the next rows "
                                     "of the layout\n"),
      std::make_shared<LabelElement>("A new row in a bigger size", 30),
  });
  world->Steps(2);
  Shows("rich_text");
}

TEST_F(ToolkitGoldenTest, AChatListScrolledToItsEnd) {
  auto* view = Find<UIChatScrollView>(Show("UIPrefab/ChatList"));
  ASSERT_NE(view, nullptr);
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("Line " + std::to_string(i) + " of the chat");
  for (const std::string& line : lines)
    view->AddToEnd(&line, [](const void*) { return std::string("UIPrefab/ChatLine"); });
  world->Steps(60);
  // The cells of the sample show no text of their own: the lines in view get theirs.
  for (const ChatObjData& e : view->entries()) {
    ChatScrollObj* cell = e.go.get();
    auto* label = cell ? cell->gameObject()->GetComponentInChildren<LabelWidget>(true) : nullptr;
    if (label) label->SetText(*static_cast<const std::string*>(e.obj));
  }
  world->Steps(2);
  Shows("chat_list");
}

// The grey screen effect on a camera showing a window over a light background: the picture goes
// through the mask, which darkens all but a disc in the middle (the back end has no grey).
TEST_F(ToolkitGoldenTest, TheGreyScreenEffectOverAWindow) {
  ASSERT_NE(Show("UIPrefab/WidgetSample"), nullptr);
  auto effects = engine::Resources::Load<engine::Template>("Prefabs/Effect/ScreenEffects");
  ASSERT_TRUE(effects);
  engine::GameObject* go = effects->Instantiate(uiCamera->transform());
  ASSERT_NE(go, nullptr);
  auto* camera = go->GetComponent<engine::Camera>();
  camera->SetOrthographicSize(1);
  camera->SetCullingMask(1u << 5);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.6f, 0.65f, 0.75f, 1});
  world->Steps(2);
  auto* grey = go->GetComponent<Grayness>();
  ASSERT_NE(grey, nullptr);
  ASSERT_NE(grey->maskTex(), nullptr);
  ASSERT_NE(grey->mat(), nullptr);
  Shows("screen_effects");
}

// A texture shown on a quad of its own, in a map camera's world.
TEST_F(ToolkitGoldenTest, ATextureQuad) {
  engine::GameObject* camGo = engine::GameObject::Create("MapCamera");
  camGo->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = camGo->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(2.25f);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.2f, 0.25f, 0.2f, 1});
  auto quad = engine::Resources::Load<engine::Template>("Prefabs/SpriteCanvas/TextureQuad");
  ASSERT_TRUE(quad);
  engine::GameObject* go = quad->Instantiate(nullptr);
  ASSERT_NE(go, nullptr);
  go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 15));
  world->Steps(2);
  Shows("texture_quad");
}

}  // namespace
}  // namespace varnos::testing
