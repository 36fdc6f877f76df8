// The town's first frame drawn by the SDL back end: the sample town around the hero, seen by the
// map's camera, under the main play screen, compared with its golden (VARNOS_UPDATE_GOLDENS=1
// rewrites it). Skipped where no display can be had.
#include <memory>

#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Application.h"
#include "platform/objects/Component.h"
#include "tests/core/FakeRootServices.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "tests/stages/MapStageSetup.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

// Timers and tweens each frame, as the root object runs them.
class TownGoldenTicker : public engine::Component {
  ENGINE_COMPONENT(TownGoldenTicker, engine::Component)
 protected:
  void Update() override {
    Curve::Tick();
    TimerManager::Tick();
  }
};

class TownGoldenTest : public engine::testing::GoldenTest {
 protected:
  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::GameObject* root = engine::GameObject::Create("root");
    root->DontDestroyOnLoad();
    root->AddComponent<TownGoldenTicker>();
    world->runtime.SetRootObject(root);
    // The services belong to the test's runtime, made by the window fixture.
    services = std::make_unique<testing::FakeRootServices>();
    services->connected = true;
    setup = std::make_unique<testing::MapStageSetup>(*root, *services, [this] { world->Step(); });
  }
  void TearDown() override {
    if (UIManager* ui = UIManager::TryGetInstance()) ui->DestoryWnds();
    setup.reset();
    services.reset();
    GoldenTest::TearDown();
    engine::Application::SetPersistentDataPath({});
  }

  engine::testing::TempFolder data;
  std::unique_ptr<testing::FakeRootServices> services;
  std::unique_ptr<testing::MapStageSetup> setup;
};

TEST_F(TownGoldenTest, TheTownsFirstFrameLooksAsItsGolden) {
  testing::MapStageSetup::Enter(1, 0, 0, true);
  ASSERT_TRUE(setup->InMap("Scene1"));
  // The play screen's opening and the map's fade settle.
  world->Steps(60);
  Capture();
  EXPECT_GT(sdl->trianglesDrawn(), 0);
  Compare("town_first_frame");
}

}  // namespace
}  // namespace varnos
