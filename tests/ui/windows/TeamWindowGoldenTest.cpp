// The profile window drawn by the SDL back end over a team the test sets up, compared with its
// goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be had.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Prefs.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/windows/GoldenWindowsTest.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"
#include "ui/windows/TeamWindow.h"

namespace varnos::testing {
namespace {

class TeamWindowGoldenTest : public GoldenWindowsTest {
 protected:
  void SetUp() override {
    GoldenWindowsTest::SetUp();
    if (IsSkipped()) return;
    engine::Prefs::UseMemory();
    IGameRequests::SetCurrent(&requests);
    IGameNotice::SetCurrent(&notice);
    ISoundPlayer::SetCurrent(&sound);
    IStageChanger::SetCurrent(&stage);
    ITechnology::SetCurrent(&technology);
    IBagCounts::SetCurrent(&bag);
    HeadIconData icon;
    icon.id = 2;
    icon.icon = "item3";
    Load<HeadIconTable>({icon});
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

  FakeRequests requests;
  FakeNotice notice;
  FakeSound sound;
  FakeStage stage;
  FakeTechnology technology;
  FakeBag bag;
  std::unique_ptr<TeamManager> team;
};

// The team page as it opens, then the settings page with the music switched off.
TEST_F(TeamWindowGoldenTest, TheTeamAndSettingsPages) {
  auto* w = UIManager::Instance()->OpenWindow<TeamWindow>();
  ASSERT_NE(w, nullptr);
  Shows("team_window");
  w->OnClickChangePage(TeamWndPage::system);
  w->mTogMusic->SetValue(!w->mTogMusic->value());
  Shows("team_window_settings", 30);
}

}  // namespace
}  // namespace varnos::testing
