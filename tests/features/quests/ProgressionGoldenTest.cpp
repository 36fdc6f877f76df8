// The progression windows and their unlock pop-ups drawn by the SDL back end over state the test
// sets up, compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no
// display can be had.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "data/GameDataManager.h"
#include "data/HandbookInfo.h"
#include "data/HandbookManager.h"
#include "features/items/ItemsFeature.h"
#include "features/quests/AchievementWindow.h"
#include "features/quests/ChallengeWindow.h"
#include "features/quests/HandbookWindow.h"
#include "features/quests/QuestsFeature.h"
#include "features/quests/ScienceWindow.h"
#include "features/quests/TechnologyTreeUpgradeWindow.h"
#include "features/quests/TechnologyTreeWindow.h"
#include "features/quests/TitleWindow.h"
#include "platform/base/Prefs.h"
#include "tests/features/quests/ProgressionInstall.h"
#include "tests/features/quests/ProgressionTestSupport.h"
#include "tests/ui/windows/GoldenWindowsTest.h"
#include "ui/notice/GameNotice.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// Drawing needs a display, so the world, the fakes and the rows are put together for each test in
// SetUp. A test then sends server lines, opens its window through the UI manager and names the
// golden picture for Shows to compare.
class ProgressionGoldenTest : public GoldenWindowsTest {
 protected:
  void SetUp() override {
    GoldenWindowsTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone. Without this check the
    // rest would run although the base has given up.
    if (IsSkipped()) return;
    engine::Prefs::UseMemory();
    IGameRequests::SetCurrent(&requests);
    ISoundPlayer::SetCurrent(&sound);
    IStageChanger::SetCurrent(&stage);
    // The rows go in before the install, because the managers' start-up reads them.
    ProgressionRows::Load(loader, texts);
    InstallProgression();
    TeamManager::Instance()->set_money(500);
  }

  FakeRequests requests;
  FakeSound sound;
  FakeStage stage;
};

TEST_F(ProgressionGoldenTest, AchievementBrowserWithAClaimableAchievementChosen) {
  UIManager::Instance()->OpenWindow<AchievementWindow>();
  world->Step();
  // An entry reads id, progress, claimed: 101 is finished and claimed, 102 finished but not
  // claimed, 103 unfinished. 102 is the claimable one, and it sorts to the front of its kind.
  Dispatch("sLoadAchievement 1 101,9,1|102,10,0|103,1,0");
  Shows("achievement_window");
}

TEST_F(ProgressionGoldenTest, TitlesWithTheFirstWorn) {
  Dispatch("sLoadTitle 1,2");
  TeamManager::Instance()->set_titleID(1);
  UIManager::Instance()->OpenWindow<TitleWindow>();
  Shows("title_window");
}

TEST_F(ProgressionGoldenTest, TechnologyTreeWithTheFirstBranchStudied) {
  Dispatch("sLoadTechTree 1,2;12,1");
  UIManager::Instance()->OpenWindow<TechnologyTreeWindow>();
  Shows("technology_tree_window");
}

TEST_F(ProgressionGoldenTest, TechnologyUpgradeOfAStudiedTechnology) {
  Dispatch("sLoadTechTree 1,2");
  // The parameters carry no names, so their order and exact types matter. The explicit
  // std::int32_t keeps the stored type from depending on how a bare literal is deduced.
  UIManager::Instance()->OpenWindowByParamList<TechnologyTreeUpgradeWindow>(
      MyWindow::ParamList{std::int32_t{1}, std::int32_t{2}, false});
  Shows("technology_upgrade_window");
}

TEST_F(ProgressionGoldenTest, ScienceWithTheFirstEntryBought) {
  // Challenge 1 is passed first, because science entry 2 needs it as well as entry 1 bought. The
  // list then has entry 2 still to buy, ahead of the bought entry 1.
  TeamManager::Instance()->UpdateChallenge({1, true, false, 0});
  UIManager::Instance()->OpenWindow<ScienceWindow>();
  world->Step();
  Dispatch("sScience 1");
  Shows("science_window");
}

TEST_F(ProgressionGoldenTest, ChallengeWindowOfTheTownWithAPassedMaster) {
  // The fields are id, passed, award taken and fights used. Challenge 1 is therefore passed with
  // its award still open, and challenge 5 is not passed but has two fights used.
  Dispatch("sLoadChallenge 1,1,0,1|2,0,0,1|3,0,0,0|4,0,0,0|5,0,0,2|6,0,0,0");
  TeamManager::Instance()->nowSceneName = "Scene1";
  UIManager::Instance()->OpenWindow<ChallengeWindow>();
  Shows("challenge_window");
}

TEST_F(ProgressionGoldenTest, HandbookWithTheSecondEntryUnlocked) {
  UIManager::Instance()->OpenWindow<HandbookWindow>();
  world->Step();
  Dispatch("sLoadHandbook 2");
  Shows("handbook_window");
}

TEST_F(ProgressionGoldenTest, UnlockPopUps) {
  // The load lines restore what the player already has without raising the gained or opened
  // callbacks. The records the pop-ups look up exist, and the loop below decides what is shown.
  Dispatch("sLoadTitle 1");
  Dispatch("sLoadHandbook 2");
  // No map stage holds the notices back here.
  GameNotice::set_stopNotice(false);
  struct Case {
    const char* golden;
    PopShowType type;
    std::int32_t id;
  };
  for (const Case& c : {Case{"handbook_pop_up", PopShowType::handBook, 2},
                        Case{"achievement_pop_up", PopShowType::achievement, 102},
                        Case{"title_pop_up", PopShowType::title, 1}}) {
    SCOPED_TRACE(c.golden);
    GameNotice::ShowPopShowWnd(c.type, c.id);
    // The queue opens it in a later frame; the handbook's turns in for a second.
    world->Steps(30);
    Shows(c.golden);
    // Each pop-up is closed, and given frames to go, before the next is queued, so that no picture
    // holds two of them.
    UIManager::Instance()->CloseWindow(
        UIManager::Instance()->FindWindow(GameNotice::PopShowWindowName(c.type)));
    world->Steps(30);
  }
}

}  // namespace
}  // namespace varnos::testing
