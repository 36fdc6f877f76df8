// The maps' frames drawn by the SDL back end: the sample town and dungeon around the hero, seen by
// the map's camera, under the main play screen, and a frame of a blow at a dungeon mob, each
// compared with its golden (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can
// be had.
#include <memory>

#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "data/team/TeamManager.h"
#include "platform/base/Application.h"
#include "platform/base/Random.h"
#include "platform/objects/Component.h"
#include "stages/InputScript.h"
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

  // The dungeon is reached through the town's portal: the player has been in town and has
  // claimed the day's sign-in, so neither the first map's help nor the sign-in window opens.
  static void CameThroughTheTown() {
    TeamManager* team = TeamManager::Instance();
    team->set_townNumber(1);
    team->set_signAward(true);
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

TEST_F(TownGoldenTest, TheDungeonsFirstFrameLooksAsItsGolden) {
  // Where the road through the town's portal arrives: the mobs of the map stand around.
  CameThroughTheTown();
  testing::MapStageSetup::Enter(2, 1, 11, false);
  ASSERT_TRUE(setup->InMap("Dungeon1"));
  world->Steps(60);
  Capture();
  Compare("dungeon_first_frame");
}

TEST_F(TownGoldenTest, AFrameOfTheFightLooksAsItsGolden) {
  // The road from the dungeon's entry to the sleeping mob at (4, 13): three cells right, one
  // forward (the first tap of a new direction only turns the hero), then the attack button.
  // The hurt numbers fly off on random paths: the same ones each run.
  engine::Random::InitState(44);
  CameThroughTheTown();
  testing::MapStageSetup::Enter(2, 1, 11, false);
  ASSERT_TRUE(setup->InMap("Dungeon1"));
  world->Steps(60);
  std::string error;
  auto script = InputScript::Parse(
      "ready:MainWindow tap MainWindow/op/btn1\n"
      "ready:MainWindow tap MainWindow/op/btn1\n"
      "ready:MainWindow tap MainWindow/op/btn1\n"
      "ready:MainWindow tap MainWindow/op/btn1\n"
      "ready:MainWindow tap MainWindow/op/btn0\n"
      "ready:MainWindow tap MainWindow/op/btn0\n"
      "ready:MainWindow tap MainWindow/bottomright/attack\n",
      error);
  ASSERT_TRUE(script) << error;
  std::int64_t frame = 0;
  ASSERT_TRUE(setup->Until([&] {
    script->Step(++frame);
    return script->done();
  }));
  // The blow lands and its number rises over the mob.
  world->Steps(20);
  Capture();
  Compare("dungeon_fight");
}

}  // namespace
}  // namespace varnos
