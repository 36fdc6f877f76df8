// The glory-war and endless windows over their templates, opened by name as the game opens
// them, with the requests they send.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/MapRows.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "features/quests/EndlessResultWindow.h"
#include "features/quests/EndlessWindow.h"
#include "features/quests/GloryWaitWindow.h"
#include "features/quests/GloryWarManager.h"
#include "features/quests/GloryWarWindow.h"
#include "features/quests/GloryWindow.h"
#include "features/quests/QuestsFeature.h"
#include "tests/features/quests/SocialWindowsTest.h"

namespace varnos::testing {
namespace {

// Adds the war, rank and endless rows to the named-window fixture, and a war manager of its own.
// The tests note SentCount before an action and then read the requests from that index on, so
// earlier traffic does not count.
class QuestWindowsTest : public SocialWindowsTest {
 protected:
  QuestWindowsTest() {
    // The last three numbers are the prices of a level-up, a buff and a mob: 30, 50 and 40 at
    // opponent level 1, then 60, 20 and 90 at level 2.
    Load<GloryWarTable>({GloryWarData{1, 1, 30, 50, 40}, GloryWarData{2, 1, 60, 20, 90}});
    // A rank holds from its points upward: 0 gives text 801, Bronze, and 100 gives text 802,
    // Silver. So 120 and 150 points both read Silver.
    Load<GloryWarPointTable>({GloryWarPointData{1, 0, 801}, GloryWarPointData{2, 100, 802}});
    // Row 2005 is the one the result window finds for town 2 and floor 5; its second number is the
    // reward id.
    Load<EndlessTable>({EndlessData{2005, 1}});
    for (auto [id, text] :
         std::initializer_list<std::pair<std::int32_t, const char*>>{{12, "d"},
                                                                     {13, "h"},
                                                                     {15, "s"},
                                                                     {47, "Place {0}"},
                                                                     {48, "None"},
                                                                     {89, "{0}"},
                                                                     {143, "{0} tower"},
                                                                     {146, "Floor {0}"},
                                                                     {149, "{0}:{1}:{2}"},
                                                                     {150, "Floor"},
                                                                     {301, "Dawn"},
                                                                     {302, "Dusk"},
                                                                     {303, "Moor"},
                                                                     {801, "Bronze"},
                                                                     {802, "Silver"},
                                                                     {25000, "{0} awards"},
                                                                     {25003, "Moor's awards"}})
      texts.texts[id] = text;
    GameUtils::Init();
    QuestsFeature::Install();
    // The result test compares the winner's id with this one: 77 is a win, 88 a loss.
    team->id = 77;
    team->nowSceneName = "Scene2";
    war = std::make_shared<GloryWarManager>();
    war->Init();
  }
  // This body runs before the base destructors, so the manager goes while the fixture's world is
  // still there.
  ~QuestWindowsTest() override { war.reset(); }
  // An exact match with opaque pure red, the colour of a price the team cannot pay.
  static bool Red(const LabelWidget* l) { return l->color() == engine::Color(1, 0, 0, 1); }

  std::shared_ptr<GloryWarManager> war;
};

TEST_F(QuestWindowsTest, GloryHallShowsTheStatisticsAndAsksForThem) {
  struct Case {
    // The first case has no wars at all, and its rate must read 0.00% instead of dividing by zero.
    // In the second, 3 wins of 8 give 37.50%, and 120 points reach Silver.
    const char* line;
    const char* winCount;
    const char* rank;
  } cases[] = {{"sGloryWar 0 0 0 0 0", "0[ff0000](0.00%)[-]", "Bronze"},
               {"sGloryWar 120 8 3 2 1", "3[ff0000](37.50%)[-]", "Silver"}};
  const std::size_t before = SentCount();
  auto* w = OpenNamed<GloryWindow>("GloryWindow");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cGloryWar"});
  for (const Case& c : cases) {
    Dispatch(c.line);
    EXPECT_EQ(w->mLabWinCount->text(), c.winCount) << c.line;
    EXPECT_EQ(w->mLabRankName->text(), c.rank) << c.line;
  }
  // These read what the last case left: 8 wars in all and a final field of 1.
  EXPECT_EQ(w->mLabSumCount->text(), "8");
  EXPECT_EQ(w->mLabNowLinShen->text(), "1");
}

TEST_F(QuestWindowsTest, WaitingWindowCountsUpThenDownAfterTheMatch) {
  // The answer to joining opens the waiting window by itself; the test never opens it.
  Dispatch("sGloryWarJoin");
  world.Step();
  auto* w = dynamic_cast<GloryWaitWindow*>(ui()->FindWindow("GloryWaitWindow"));
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->hasOk());
  EXPECT_TRUE(w->mTrCancel->gameObject()->activeSelf());
  EXPECT_FALSE(w->mSprOtherIcon->gameObject()->activeSelf());
  // While there is no opponent the label counts up, so 65 seconds read as 01:05.
  Run(65);
  EXPECT_EQ(w->mLabCD->text(), "01:05");
  const std::size_t before = SentCount();
  // Cancelling just sends the request. The window stays until the server answers, so a match that
  // arrives in between is still shown.
  w->OnClickCancel();
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cGloryWarMatchCancel"});
  Dispatch("sGloryWarStart Rival 2 150");
  EXPECT_TRUE(w->hasOk());
  EXPECT_FALSE(w->mTrCancel->gameObject()->activeSelf());
  EXPECT_FALSE(w->mTrWenHao->gameObject()->activeSelf());
  EXPECT_EQ(w->mLabOtherName->text(), "Rival");
  EXPECT_EQ(w->mLabOtherRank->text(), "Silver");
  world.Step();
  // The match restarts the counter downward: one frame later it reads 00:04, not 01:05.
  EXPECT_EQ(w->mLabCD->text(), "00:04");
  // Longer than the countdown, to show that it stops at exactly zero and does not go negative,
  // with the window still open.
  Run(10);
  EXPECT_EQ(w->mLabCD->text(), "00:00");
  EXPECT_FLOAT_EQ(w->time(), 0.0f);
  // The answer to a cancel closes it.
  Dispatch("sGloryWarMatchCancel");
  world.Step();
  EXPECT_FALSE(IsOpen("GloryWaitWindow"));
}

TEST_F(QuestWindowsTest, WarPanelPricesFollowTheGoldAndTheOpponentsLevel) {
  Dispatch("sGloryWarStart Rival 2 150");
  // 40 gold covers the level-up at 30 and the mob at exactly 40, but not the buff at 50, so only
  // the buff's price is red.
  team->SetUserAttribute(PropertyName::glory_war_gold, "40");
  const std::size_t before = SentCount();
  auto* w = OpenNamed<GloryWarWindow>("GloryWarWindow");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cGloryWarReady"});
  EXPECT_EQ(w->mLabLevelGold->text(), "30");
  EXPECT_FALSE(Red(w->mLabLevelGold.get()));
  EXPECT_TRUE(Red(w->mLabBuffGold.get()));
  EXPECT_FALSE(Red(w->mLabMobGold.get()));
  // Refused on the spot with a notice; no request goes out, as the list of sent requests below
  // confirms.
  w->OnRadomBuff();
  EXPECT_EQ(toasts.ids(), std::vector<std::int32_t>{GloryWarWindow::kNoticeNoGold});
  // Both go out, though together they cost 70: the panel does not take the gold off itself but
  // waits for the server to change the attribute. A local deduction would leave 10 and refuse the
  // mob.
  w->OnClickLevelUp();
  w->OnRadomMob();
  // The opponent's level sets the prices: those shown change with it.
  Dispatch("sGloryWarInfo 88 2 1");
  EXPECT_EQ(w->mLabOtherMobLevel->text(), "2");
  EXPECT_EQ(w->mLabOtherMobCount->text(), "1");
  EXPECT_EQ(w->mLabLevelGold->text(), "60");
  EXPECT_TRUE(Red(w->mLabLevelGold.get()));
  EXPECT_FALSE(Red(w->mLabBuffGold.get()));
  w->OnRadomMob();  // 90 now: refused
  // The open panel follows the attribute: its label and the colours change without a reopening,
  // and 100 now covers the mob's 90.
  team->SetUserAttribute(PropertyName::glory_war_gold, "100");
  EXPECT_EQ(w->mLabGold->text(), "100");
  EXPECT_FALSE(Red(w->mLabMobGold.get()));
  w->OnRadomMob();
  // Counting from before + 1 steps over cGloryWarReady. Type 1 is the level-up and type 3 the mob;
  // the refused buff and the refused mob are absent, and account for the two notices.
  EXPECT_EQ(Sent(before + 1, 3), (std::vector<std::string>{"cGloryWarOpType 1", "cGloryWarOpType 3",
                                                           "cGloryWarOpType 3"}));
  EXPECT_EQ(toasts.ids().size(), 2u);
  EXPECT_TRUE(TakeSounds().empty());
}

// The result opens its window whether or not the war panel is open, so the player always has
// the close button that ends the war.
TEST_F(QuestWindowsTest, TheResultWindowOpensWithoutThePanelAndEndsTheWar) {
  // The first number is the winner's id. 77 is the team's own and opens the win window; with 88
  // the fail window opens, whether the second number is 3 or 9.
  struct Case {
    const char* line;
    const char* window;
  } cases[] = {{"sGloryWarWin 77 2", "GloryWarWinWindow"},
               {"sGloryWarWin 88 3", "GloryWarFailWindow"},
               {"sGloryWarWin 88 9", "GloryWarFailWindow"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(IsOpen("GloryWarWindow"));
    Dispatch(c.line);
    world.Step();
    MyWindow* w = ui()->FindWindow(c.window);
    ASSERT_NE(w, nullptr) << c.line;
    const std::size_t before = SentCount();
    // Called by name because the win and fail windows are two classes, reached here through their
    // common base.
    EXPECT_TRUE(w->InvokeMethod("OnClickClose"));
    EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cGloryWarEnd"}) << c.line;
    // Closed by hand so that the next case finds the window its own message opened.
    ui()->CloseWindow(w);
    world.Step();
  }
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(QuestWindowsTest, EndlessWindowAsksPerTownAndConfirmsAnotherTown) {
  // The last town decides: 0 stands for none and 2 is the window's own town, so both enter
  // directly, while 3 is another town and asks first.
  struct Case {
    int lastTown;
    bool confirm;
  } cases[] = {{0, false}, {2, false}, {3, true}};
  for (const Case& c : cases) {
    const std::size_t before = SentCount();
    auto* w = OpenNamed<EndlessWindow>("EndlessWindow", MyWindow::ParamList{std::int32_t{2}});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cQueryEndless 2"});
    EXPECT_EQ(w->mLabName->text(), "Dusk tower");
    // 90000 seconds are 86400 plus 3600, so one day and one hour. The three leading zeros read as
    // "None", text 48, not as floor or rank 0.
    Dispatch("sQueryEndless 0 0 0 " + std::to_string(c.lastTown) + " 90000");
    EXPECT_EQ(w->mLabHistoryLevel->text(), "None");
    EXPECT_EQ(w->mLabNowLevel->text(), "None");
    EXPECT_EQ(w->mLabNowRank->text(), "None");
    EXPECT_EQ(w->mLabLeftTime->text(), "1d1h");
    // Drops confirmations from before, so that the check below sees just this press.
    toasts.confirms.clear();
    w->OnClickStartEndless();
    if (c.confirm) {
      ASSERT_EQ(toasts.confirms, std::vector<std::int32_t>{EndlessWindow::kOtherTownConfirm});
      // Gives a request sent too early time to arrive; the count must still be the query alone
      // until OK is pressed.
      Flush();
      EXPECT_EQ(SentCount(), before + 1);
      toasts.lastConfirm();
    }
    EXPECT_EQ(Sent(before + 1, 1), std::vector<std::string>{"cEndlessEnter 2"}) << c.lastTown;
    ui()->CloseWindow(w);
    world.Step();
  }
  auto* w = OpenNamed<EndlessWindow>("EndlessWindow", MyWindow::ParamList{std::int32_t{2}});
  // With records to show, the floor goes through text 146 and becomes "Floor 7", while the rank
  // stays a bare number.
  Dispatch("sQueryEndless 7 3 12 2 30");
  EXPECT_EQ(w->mLabHistoryLevel->text(), "Floor 7");
  EXPECT_EQ(w->mLabNowRank->text(), "12");
}

TEST_F(QuestWindowsTest, EndlessResultRewardsTheTownsFloor) {
  // The reward that endless row 2005 names; the grid needs it for floor 5.
  RewardData reward;
  reward.id = 1;
  Load<RewardTable>({reward});
  // The town comes from the last town scene: Scene2 is town 2, named Dusk.
  team->lastTownScene = "Scene2";
  struct Case {
    int floor;
    bool grid;
  } cases[] = {{5, true}, {0, false}};
  for (const Case& c : cases) {
    // The floor is read from this attribute, not from the message, so it must be set before the
    // result arrives. Floor 5 gives "Dusk:5:4" with rewards; floor 0 has no endless row, so the
    // grid is hidden.
    team->SetUserAttribute(PropertyName::now_endless_floor, std::to_string(c.floor));
    Dispatch("sEndlessResult 4");
    world.Step();
    auto* w = dynamic_cast<EndlessResultWindow*>(ui()->FindWindow("EndlessResultWindow"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mLabInfo->text(), "Dusk:" + std::to_string(c.floor) + ":4");
    EXPECT_EQ(w->mGrid->gameObject()->activeSelf(), c.grid) << c.floor;
    const std::size_t before = SentCount();
    w->OnClickClose();
    EXPECT_EQ(Sent(before, 1), std::vector<std::string>{"cEndlessBack"});
    ui()->CloseWindow(w);
    world.Step();
  }
}

}  // namespace
}  // namespace varnos::testing
