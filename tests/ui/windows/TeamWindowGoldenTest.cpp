// The profile window drawn by the SDL back end over a team the test sets up, compared with its
// goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be had.
#include <memory>
#include <string>
#include <vector>

#include "core/MainGame.h"
#include "core/curves/Curve.h"
#include "core/timers/TimerManager.h"
#include "platform/base/Prefs.h"
#include "platform/objects/Time.h"
#include "platform/ui/Toggle.h"
#include "tests/data/TeamTestSupport.h"
#include "tests/platform/sdl/GoldenImage.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "ui/windows/TeamWindow.h"

namespace varnos::testing {
namespace {

// Stands in for the root object's loop: timers and tweens before every other object updates.
class TeamGoldenFrameDriver : public engine::Component {
  ENGINE_COMPONENT(TeamGoldenFrameDriver, engine::Component)
 protected:
  void Update() override {
    MainGame::SetUpdateFrame((engine::Time::frameCount() & 3) == 3);
    TimerManager::Tick();
    Curve::Tick();
  }
};

class TeamWindowGoldenTest : public engine::testing::GoldenTest {
 protected:
  void SetUp() override {
    GoldenTest::SetUp();
    if (IsSkipped()) return;
    engine::Prefs::UseMemory();
    engine::GameObject* loop = engine::GameObject::Create("Loop");
    loop->AddComponent<TeamGoldenFrameDriver>();
    loader = loop->AddComponent<LoaderManager>();
    world->runtime.SetRootObject(loop);
    LanguageManager::Instance().SetSource(&texts);
    IGameRequests::SetCurrent(&requests);
    IGameNotice::SetCurrent(&notice);
    ISoundPlayer::SetCurrent(&sound);
    IStageChanger::SetCurrent(&stage);
    ITechnology::SetCurrent(&technology);
    IBagCounts::SetCurrent(&bag);
    HeadIconData icon;
    icon.id = 2;
    icon.icon = "item3";
    auto icons = std::make_shared<HeadIconTable>();
    icons->itemList = {icon};
    loader->LoadIntConfig<HeadIconTable>(icons, &HeadIconData::id);
    GameNotice::Init();
    texts.texts = {{13, "h"}, {14, "m"}, {48, "No title"}, {130, "Mana"}, {118, "Durability"}};
    team = std::make_unique<TeamManager>();
    team->Init();
    team->set_name("Raven");
    team->set_gold(1234567);
    team->set_money(42);
    team->set_headIcon(2);
    team->set_mpPool(30);
    team->set_durablePool(12);
  }
  void TearDown() override {
    team.reset();
    GoldenTest::TearDown();
  }

  FakeTexts texts;
  FakeRequests requests;
  FakeNotice notice;
  FakeSound sound;
  FakeStage stage;
  FakeTechnology technology;
  FakeBag bag;
  LoaderManager* loader = nullptr;
  std::unique_ptr<TeamManager> team;
};

// The team page as it opens, then the settings page with the music switched off.
TEST_F(TeamWindowGoldenTest, TheTeamAndSettingsPages) {
  auto* w = UIManager::Instance()->OpenWindow<TeamWindow>();
  ASSERT_NE(w, nullptr);
  world->Steps(60);
  Capture();
  Compare("team_window");
  w->OnClickChangePage(TeamWndPage::system);
  w->mTogMusic->SetValue(!w->mTogMusic->value());
  world->Steps(30);
  Capture();
  Compare("team_window_settings");
}

}  // namespace
}  // namespace varnos::testing
