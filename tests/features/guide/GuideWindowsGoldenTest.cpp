// The guide overlay over a click step, the operation help, the two mini-games, the dark plot and
// the voice-over drawn by the SDL back end over state the test sets up, compared with their
// goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no display can be had.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ConfigTables.h"
#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/TeamManager.h"
#include "features/guide/DarkPlotWindow.h"
#include "features/guide/GamblingGameWindow.h"
#include "features/guide/GuideManager.h"
#include "features/guide/GuideWindow.h"
#include "features/guide/NineWindow.h"
#include "features/guide/OperationGuidanceWindow.h"
#include "features/guide/StoryItemUI.h"
#include "features/guide/StoryWindow.h"
#include "features/guide/VoiceoverWindow.h"
#include "features/quests/GameEventItemUI.h"
#include "platform/ui/TextLabel.h"
#include "tests/features/guide/StoryRows.h"
#include "tests/ui/windows/GoldenWindowsTest.h"
#include "ui/window/SampleWindow.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// The fixture builds a TeamManager for each test, while guide stays null unless a test makes one,
// as the click step does. The windows come from the UIManager singleton, and each picture is taken
// with Shows after the test has brought the state to a fixed point.
class GuideWindowsGoldenTest : public GoldenWindowsTest {
 protected:
  void SetUp() override {
    GoldenWindowsTest::SetUp();
    // A skip raised in the base SetUp only ends that function, so it has to be asked for again
    // here before the team is built.
    if (IsSkipped()) return;
    // The address of a fixture member is handed over, so the notice may be used only while this
    // fixture lives.
    IGameNotice::SetCurrent(&notice);
    team = std::make_unique<TeamManager>();
    team->Init();
  }
  void TearDown() override {
    // The guide goes first, then the team, and both before the base tears down. After a skipped
    // SetUp both pointers are null and the resets do nothing.
    guide.reset();
    team.reset();
    GoldenTest::TearDown();
  }
  UIManager* ui() { return UIManager::Instance(); }

  FakeNotice notice;
  std::unique_ptr<TeamManager> team;
  std::unique_ptr<GuideManager> guide;
};

TEST_F(GuideWindowsGoldenTest, AClickStepPointsAtTheSampleWindowsCloseButtonWithItsNotice) {
  texts.texts[9001] = "Tap the close button";
  GuideData step;
  step.id = 1;
  step.type = 1;
  step.wndName = "SampleWindow";
  step.uiPath = "Content/Close";
  step.noticeType = 2;
  step.noticeLanID = 9001;
  // Start and end are both step 1, so the group holds that single step.
  GuideGroupData group;
  group.id = 1;
  group.startid = 1;
  group.endid = 1;
  Load<GuideTable>({step});
  Load<GuideGroupTable>({group});
  guide = std::make_unique<GuideManager>();
  guide->Init();
  ui()->OpenWindowByParamList<SampleWindow>(MyWindow::ParamList{std::string("Sample")});
  // At 60 frames a second this is half a second for the sample window to open, before the guide
  // looks for Content/Close in it.
  world->Steps(30);
  guide->ReSetGuide();
  // Nothing else in the test ticks the guide, so it is driven by hand. The assertion below stops
  // the test before a golden is compared if these ticks did not bring up the overlay.
  guide->OnUpdate();
  guide->OnUpdate();
  ASSERT_NE(ui()->FindWindow<GuideWindow>(), nullptr);
  Shows("guide_click_step");
}

TEST_F(GuideWindowsGoldenTest, TheOperationHelp) {
  texts.texts[22150] = "Controls";
  texts.texts[22151] = "Move with the arrows; face a target and tap the operate button.";
  ui()->OpenWindow<OperationGuidanceWindow>();
  Shows("operation_guidance");
}

TEST_F(GuideWindowsGoldenTest, TheSlidingPuzzleInPlay) {
  texts.texts[22160] = "Puzzle";
  texts.texts[22162] = "Help";
  texts.texts[22163] = "Give up";
  texts.texts[22165] = "X";
  auto* w = ui()->OpenWindow<NineWindow>();
  w->OpenGame(nullptr);
  world->Steps(10);
  w->OnClickStart();
  // The board is set after the start so that the picture rests on a fixed one. The blank, 9, is in
  // cell 3, whose neighbours are cells 0, 4 and 6, so cell 0 is a legal move.
  w->SetBoard({1, 2, 3, 9, 5, 6, 4, 7, 8});
  w->OnClickMove(0);
  Shows("nine_window");
}

TEST_F(GuideWindowsGoldenTest, TheTakeAwayGameAfterTwoMoves) {
  texts.texts[79] = "Left: {0}";
  texts.texts[81] = "{0} takes {1}, {2} left";
  texts.texts[83] = "Take 1 to {0}; who takes the last wins.";
  auto* w = ui()->OpenWindow<GamblingGameWindow>();
  w->OnOpenGame("Ayla", "Bram", 24, 5, nullptr);
  w->OnClickOp(2);
  world->Steps(90);  // the NPC's answer after 1.25 s
  Shows("gambling_game_window");
}

TEST_F(GuideWindowsGoldenTest, TheDarkPlotHalfTyped) {
  ui()->OpenWindowByName("DarkPlotWindow",
                         UIManager::ParamList{std::string("The night falls over the inn.")}, false);
  // The text has 29 characters. StoryWindowsTest measures ten in a little over 2.2 s, so the whole
  // would take about six seconds and 120 frames catch it part way.
  Shows("dark_plot_window", 60 + 60);
}

TEST_F(GuideWindowsGoldenTest, TheVoiceOverWithTwoLinesRising) {
  texts.texts[22166] = "Skip";
  texts.texts[22167] = "Next";
  // The ampersand parts the two lines, and the callback is an empty function. A line lasts seven
  // seconds and the next starts about 0.7 s after it, so both are still on screen at two seconds.
  ui()->OpenWindowByName("VoiceoverWindow",
                         UIManager::ParamList{std::string("The road is long.&The night is cold."),
                                              std::function<void()>()},
                         false);
  Shows("voiceover_window", 120);
}

TEST_F(GuideWindowsGoldenTest, TheStoryBookWithItsSecondChapterChosen) {
  texts.texts[22180] = "Story";
  // An event's id is its chapter times 1000 plus its place from 1, so chapter 2 with three events
  // needs 2001 to 2003.
  Load<StoryTable>(StoryChapters(texts, {{1, 2}, {2, 3}, {3, 1}}));
  Load<GameEventTable>(StoryEvents(texts, {1001, 1002, 2001, 2002, 2003, 3001}));
  // This replaces the text "Told 2001" that StoryEvents has just stored under 700000 + 2001, so it
  // must come after that call.
  texts.texts[702001] = "The smith told of the old road&that runs under the hill.";
  // Event 2003 gets the other flag, and 2002 and 3001 are not added at all. Chapter 3 therefore
  // stays closed, since a chapter opens by its first event.
  for (int id : {1001, 1002, 2001, 2003}) team->AddGameEvent(id, id != 2003);
  auto* w = ui()->OpenWindow<StoryWindow>();
  world->Steps(30);
  // The first open chapter is chosen; the player turns to the second and its first event.
  for (const auto& cell : w->storyCells())
    if (StoryItemUI* c = cell.get(); c && c->nowStoryData() && c->nowStoryData()->id == 2)
      c->OnClickChoose();
  world->Steps(30);
  for (const auto& cell : w->eventCells())
    if (GameEventItemUI* c = cell.get();
        c && c->nowGameEventInfo() && c->nowGameEventInfo()->eventID() == 2001)
      c->OnClickChoose();
  Shows("story_window");
}

}  // namespace
}  // namespace varnos::testing
