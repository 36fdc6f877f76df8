// The windows the town opens, over the packed sample content: for the server's answers to an
// NPC's talk contest and mini-games (fed through the dispatcher) the NPC named by the answer is
// found and checked, the contest's or the game's window opens with its values, and a won game
// continues the NPC's dialog and reports the win to the server; on arrival the first-time
// operation guidance when it is due, and the guide rebuilds its steps; an unlocked handbook
// entry asks for its pop-up. The feature windows are stand-ins that record what they get.
#include <gtest/gtest.h>

#include "features/guide/StoryWindow.h"
#include "tests/stages/TownWindowsFixture.h"
#include "ui/list/BetterScrollView.h"
#include "ui/windows/TeamWindow.h"

namespace varnos::testing {
namespace {

TEST_F(TownWindowsTest, AWonGamblingGameContinuesTheDialogAndReportsTheWinALostOneSendsNothing) {
  ASSERT_NE(npc, nullptr);
  // The starting count is drawn first (20 + 39), then the largest take (3 + 1).
  engine::Random::SetSource(std::make_unique<ScriptedSource>(std::deque<std::uint32_t>{39, 1}));
  Answer("sPlayGame " + std::to_string(kGambling) + " " + at + " " + std::to_string(kNpcId));
  engine::Random::SetSource(nullptr);
  ASSERT_EQ(Windows(), std::vector<std::string>{NpcGames::kGamblingGameWindow});
  Opened game = windows[0];
  EXPECT_EQ(game.myName, Player::Instance()->partnerInfo()->name());
  EXPECT_EQ(game.npcName, npc->npcInfo->name());
  EXPECT_FALSE(game.npcName.empty());
  EXPECT_EQ(game.sum, 59);
  EXPECT_EQ(game.perMax, 4);
  ASSERT_TRUE(game.callback);

  game.callback(false);
  EXPECT_EQ(windows.size(), 1u);
  game.callback(true);
  ASSERT_EQ(windows.size(), 2u);
  ExpectDialog(windows[1], 4);
  // The loss sent nothing: the win is the only line.
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cGameReslut 11 1"});
}

TEST_F(TownWindowsTest, AWonSlidingPuzzleReportsItsOwnType) {
  ASSERT_NE(npc, nullptr);
  Answer("sPlayGame " + std::to_string(kNine) + " " + at + " " + std::to_string(kNpcId));
  ASSERT_EQ(Windows(), std::vector<std::string>{NpcGames::kNineWindow});
  ASSERT_TRUE(windows[0].callback);
  windows[0].callback(true);
  ASSERT_EQ(windows.size(), 2u);
  ExpectDialog(windows[1], 3);
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cGameReslut 12 1"});
}

TEST_F(TownWindowsTest, TheTalkContestOpensWithTheOfferedLinesAndTheRandomNumbers) {
  ASSERT_NE(npc, nullptr);
  // Parts that are not numbers are skipped.
  Answer("sTalkBurst " + std::to_string(kNpcId) + " " + at + " 3,x,7 17,,5,9z");
  ASSERT_EQ(Windows(), std::vector<std::string>{NpcGames::kTalkBurstWindow});
  const UIManager::ParamList& p = windows[0].params;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(std::any_cast<NPC*>(p[0]), npc);
  EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(p[1]), (std::vector<std::int32_t>{3, 7}));
  EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(p[2]), (std::vector<std::int32_t>{17, 5}));
}

TEST_F(TownWindowsTest, AnAnswerThatNamesNoNpcOrNoGameOpensNothing) {
  ASSERT_NE(npc, nullptr);
  const std::string id = std::to_string(kNpcId);
  const std::string other = std::to_string(kNpcId + 1);
  struct Case {
    std::string line;
    std::string error;  // empty: nothing logged
  };
  const Case cases[] = {
      {"sTalkBurst " + id + " " + elsewhere + " 1 1", "OnTalkBurst xpos ypos error !!"},
      {"sTalkBurst " + other + " " + at + " 1 1", "OnTalkBurst npcID error !!"},
      {"sPlayGame " + std::to_string(kGambling) + " " + elsewhere + " " + id,
       "OnPlayGame xpos ypos error !!"},
      {"sPlayGame " + std::to_string(kGambling) + " " + at + " " + other,
       "OnPlayGame npcID error !!"},
      // No option row; a card game has no window of its own.
      {"sPlayGame 999999 " + at + " " + id, ""},
      {"sPlayGame " + std::to_string(kCardGame) + " " + at + " " + id, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::testing::LogCapture log;
    Answer(c.line);
    EXPECT_TRUE(windows.empty());
    if (!c.error.empty()) {
      std::string all;
      for (const auto& r : log.records()) all += r.message + "\n";
      EXPECT_TRUE(log.Mentions(c.error)) << all;
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), c.error.empty() ? 0 : 1);
  }
  // Nothing was reported to the server before a marker line.
  Message::GameReslutReq marker;
  NetworkManager::Instance().SendMsgToServer(marker);
  EXPECT_EQ(Sent(1), std::vector<std::string>{"cGameReslut 0 0"});
}

TEST_F(TownWindowsTest, ArrivingOffersTheOperationGuidanceOnlyBeforeAnyTownWhenTheGuideSaysSo) {
  // The new team has reached no town and the guide has no group finished.
  EXPECT_TRUE(Open(kGuidanceWindow));
  EXPECT_EQ(guide.resets, 1);
  TeamManager* team = TeamManager::Instance();
  struct Case {
    std::int32_t townNumber;
    bool due;
    bool offered;
  };
  const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.townNumber) + (c.due ? " due" : " not due"));
    UIManager::Instance()->DistoryWindow(kGuidanceWindow);
    team->set_townNumber(c.townNumber);
    guide.due = c.due;
    const int resets = guide.resets;
    // A reconnection runs the arrival again.
    EventGenerator::FireEvent(GeneratorType::Reconnect, true);
    EXPECT_EQ(Open(kGuidanceWindow), c.offered);
    EXPECT_EQ(guide.resets, resets + 1);
  }
}

TEST_F(TownWindowsTest, AnUnlockedHandbookEntryAsksForItsPopUp) {
  HandbookManager* handbook = HandbookManager::Instance();
  ASSERT_NE(handbook, nullptr);
  ASSERT_NE(handbook->GetHandbookInfo(2), nullptr);
  // Held back, the pop-up waits in the queue, where it can be read.
  GameNotice::set_stopNotice(true);
  GameNotice::popShowWndNodeQu().clear();
  handbook->OpenHandBook(2);
  handbook->OpenHandBook(999999);  // no such entry
  ASSERT_EQ(GameNotice::popShowWndNodeQu().size(), 1u);
  EXPECT_EQ(GameNotice::popShowWndNodeQu().front().psType, PopShowType::handBook);
  EXPECT_EQ(GameNotice::popShowWndNodeQu().front().param, 2);
  EXPECT_TRUE(handbook->GetHandbookInfo(2)->isOpen);
  GameNotice::popShowWndNodeQu().clear();
  GameNotice::set_stopNotice(false);
}

TEST_F(TownWindowsTest, TheTeamWindowsStoryButtonOpensTheStoryBookOverTheSampleChapters) {
  auto* team = UIManager::Instance()->OpenWindow<TeamWindow>();
  ASSERT_NE(team, nullptr);
  team->OnClickOpenStory();
  for (int i = 0; i < 30; ++i) Step();
  auto* story = UIManager::Instance()->FindWindow<StoryWindow>();
  ASSERT_NE(story, nullptr);
  EXPECT_TRUE(story->hasOpen());
  EXPECT_EQ(story->mScrollStory->dataList().size(), 2u);
  // A new team has finished no story event: no chapter is open, so nothing is told.
  EXPECT_EQ(story->storyData(), nullptr);
}

}  // namespace
}  // namespace varnos::testing
