/*
 * Plays the two contest games, taking pieces from a heap and the sliding puzzle, through their
 * windows with random draws the test controls. Both report through a callback that appends to
 * results, so an empty list proves that nothing was reported and a single entry that it was
 * reported once. A finished game first asks for a confirmation, and the tests run that stored
 * callback by hand. Time moves only through Run and Step, which lets the checks sit just before
 * and just after a delay.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/guide/GamblingGameWindow.h"
#include "features/guide/NineWindow.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "platform/base/Random.h"
#include "tests/features/guide/GuideTestSupport.h"

namespace varnos::testing {
namespace {

// Draws the scripted offsets first (each one the result of Range(min, max) minus min, for a
// span up to 16), then a fixed sequence.
class ScriptedSource : public engine::RandomSource {
 public:
  // The queue is borrowed from the fixture, so a test can refill it at any time. The fixture's
  // destructor body removes this source before its members, the queue among them, are destroyed.
  explicit ScriptedSource(std::deque<std::uint32_t>* rolls) : rolls_(rolls) {}
  void Seed(std::uint64_t) override {}
  std::uint32_t Next() override {
    if (!rolls_->empty()) {
      const std::uint32_t v = rolls_->front();
      rolls_->pop_front();
      // 720720 is divisible by every number from 1 to 16, so the remainder by such a span is v
      // itself: for a span of 5, 720720004 % 5 = 4. The whole value still fits 32 bits.
      return 720720u * 1000u + v;
    }
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    return static_cast<std::uint32_t>(state_ >> 33);
  }

 private:
  std::deque<std::uint32_t>* rolls_;
  std::uint64_t state_ = 7;
};

class ContestTest : public GuideTest {
 protected:
  ContestTest() {
    engine::Random::SetSource(std::make_unique<ScriptedSource>(&rolls));
    MsgManager::Instance().InitMsg();
  }
  ~ContestTest() override { engine::Random::SetSource(nullptr); }

  GamblingGameWindow* Gambling(std::int32_t sum, std::int32_t perMax) {
    auto* w = Open<GamblingGameWindow>();
    w->OnOpenGame("Ayla", "Bram", sum, perMax, [this](bool win) { results.push_back(win); });
    Run(0.3);
    return w;
  }

  NineWindow* OpenNine() {
    auto* w = Open<NineWindow>();
    w->OpenGame([this](bool win) { results.push_back(win); });
    return w;
  }

  std::deque<std::uint32_t> rolls;
  std::vector<bool> results;
};

// Whoever takes the last piece wins, and the NPC takes the count modulo 6 when that is not 0. From
// 24 the player takes 1, the NPC 23 % 6 = 5, and 18 are left; this goes on until the NPC takes the
// last 2. From 23 the player takes 5 and holds the multiples instead: 18, 12, 6, 0.
TEST_F(ContestTest, TheNpcLeavesAMultipleOfTheMaximumPlusOneAndTheWinnerConfirms) {
  struct Case {
    const char* name;
    std::int32_t sum, perMax;
    std::vector<int> takes;  // the player's takes; none: leave a multiple of the maximum + 1
    std::vector<std::int32_t> npcTakes;
    bool win;
  };
  const Case cases[] = {
      {"24 with 5: the NPC leaves 18, 12, 6, 0", 24, 5, {1, 2, 3, 4}, {5, 4, 3, 2}, false},
      {"23 with 5: the player leaves 18 and answers 6 minus the NPC", 23, 5, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    notice.confirms.clear();
    // The NPC facing a multiple of 6 takes at random: 1 + 4, 1 + 0, 1 + 4.
    rolls = {4, 0, 4};
    GamblingGameWindow* w = Gambling(c.sum, c.perMax);
    std::vector<std::int32_t> npc;
    // Eight rounds are more than either case needs; the bound ends the loop if the count stops
    // falling.
    for (std::size_t i = 0; i < 8; ++i) {
      if (w->sumCount() < 1 || (!c.takes.empty() && i >= c.takes.size())) break;
      const int take = c.takes.empty() ? w->sumCount() % (c.perMax + 1) : c.takes[i];
      ASSERT_EQ(w->turn(), GamblingGameWindow::GamblingTurn::my);
      w->OnClickOp(take);
      if (w->sumCount() < 1) break;
      EXPECT_EQ(w->turn(), GamblingGameWindow::GamblingTurn::other);
      EXPECT_TRUE(w->shownTakes().empty());
      Run(1.2);
      EXPECT_EQ(w->turn(), GamblingGameWindow::GamblingTurn::other);  // 1.25 s to think
      Run(0.1);
      npc.push_back(w->history().back().use);
    }
    if (!c.npcTakes.empty()) {
      EXPECT_EQ(npc, c.npcTakes);
    }
    EXPECT_EQ(w->isWin(), c.win);
    // The NPC's last move falls 0.05 s before this point and the player's last move right at it,
    // so 0.9 s more stays under the second in both cases and another 0.2 s passes it.
    Run(0.9);
    EXPECT_TRUE(notice.confirms.empty());  // 1 s before the confirmation
    Run(0.2);
    ASSERT_EQ(notice.confirms, std::vector<std::int32_t>{c.win ? 47 : 46});
    notice.lastConfirm();
    EXPECT_EQ(results, std::vector<bool>{c.win});
    EXPECT_FALSE(w->hasOpen());
    Run(0.3);
  }
}

TEST_F(ContestTest, TheMoveButtonsStopAtTheCountAndTheMaximum) {
  GamblingGameWindow* w = Gambling(2, 4);
  EXPECT_EQ(w->shownTakes(), (std::vector<int>{1, 2}));
  w->OnOpenGame("Ayla", "Bram", 30, 4, nullptr);
  EXPECT_EQ(w->shownTakes(), (std::vector<int>{1, 2, 3, 4}));
  // The call goes past the buttons, which offer no 5, so the window itself has to refuse it.
  w->OnClickOp(5);  // above the maximum: ignored
  EXPECT_EQ(w->sumCount(), 30);
}

TEST_F(ContestTest, AClosedTakeAwayGameReportsNothing) {
  // Closed while the NPC thinks: its move never comes.
  GamblingGameWindow* w = Gambling(24, 5);
  w->OnClickOp(1);
  w->OnClickClose();
  Run(3);
  EXPECT_EQ(w->sumCount(), 23);
  EXPECT_TRUE(notice.confirms.empty());
  // Closed with the confirmation on screen: confirming it reports nothing.
  w = Gambling(3, 5);
  w->OnClickOp(3);
  Run(1.1);
  ASSERT_EQ(notice.confirms, std::vector<std::int32_t>{47});
  ui()->CloseWindow<GamblingGameWindow>();
  // The notice still holds its callback after the window is closed, so the callback must notice
  // that the game is gone.
  notice.lastConfirm();
  EXPECT_TRUE(results.empty());
  // The next game starts on the player's turn.
  w = Gambling(10, 3);
  EXPECT_EQ(w->turn(), GamblingGameWindow::GamblingTurn::my);
  EXPECT_FALSE(w->shownTakes().empty());
}

// Each move puts the blank on a cell of the other chessboard colour. After an odd number of moves,
// 51, it cannot be on cell 8, where it started, so the board cannot be solved. Legal moves can be
// undone, so BFS must find a solution.
TEST_F(ContestTest, TheShuffleMakesFiftyOneLegalMovesAndTheBoardIsNeverSolved) {
  NineWindow* w = OpenNine();
  Run(0.3);
  EXPECT_EQ(w->state(), NineWindow::StateType::ready);
  for (int game = 0; game < 20; ++game) {
    w->OnClickStart();
    EXPECT_EQ(w->state(), NineWindow::StateType::play);
    EXPECT_FALSE(NinePuzzle::IsSolved(w->board()));
    EXPECT_NE(NinePuzzle::BlankOf(w->board()), 8);
    NinePuzzle solver;
    EXPECT_TRUE(solver.BFS(w->board()));
  }
}

TEST_F(ContestTest, ThePlayerSlidesOnlyNeighboursOfTheBlankAndASolvedBoardConfirmsTheWin) {
  NineWindow* w = OpenNine();
  Run(0.3);
  w->OnClickStart();
  // 9 is the blank. It lies at cell 6, counted from 0, with cells 3 and 7 beside it. Moving 7 and
  // then 8 slides both tiles left and brings the blank to cell 8.
  w->SetBoard({1, 2, 3, 4, 5, 6, 9, 7, 8});
  EXPECT_EQ(w->movable(), (std::vector<int>{3, 7}));
  w->OnClickMove(4);  // not next to the blank
  EXPECT_EQ(w->round(), 0);
  w->OnClickMove(7);
  w->OnClickMove(8);
  EXPECT_EQ(w->state(), NineWindow::StateType::win);
  ASSERT_EQ(notice.confirms, std::vector<std::int32_t>{48});
  notice.lastConfirm();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(w->hasOpen());
}

TEST_F(ContestTest, APaidHelpPlaysTheShortestSolutionOneMoveEveryHalfSecond) {
  auto param = std::make_shared<GameParamData>(*GameParamData::Instance);
  param->nineCostMoney = 100;
  GameParamData::Instance = param;
  NineWindow* w = OpenNine();
  Run(0.3);
  w->OnClickStart();
  w->SetBoard({1, 2, 3, 4, 9, 6, 7, 5, 8});  // two moves from solved
  // The blank goes from cell 4 to cell 5, so the help has to come back first: 4, 7, 8, which makes
  // three moves and a final round of 1 + 3 = 4.
  w->OnClickMove(5);                         // a detour: the player's move counts too
  ASSERT_EQ(w->round(), 1);

  team->set_money(50);
  w->OnClickHelp();
  ASSERT_EQ(notice.confirms, std::vector<std::int32_t>{49});
  notice.lastConfirm();  // too little money: no request
  // The same confirmation is run again and now succeeds, so the money is checked when confirming,
  // not when the question is asked.
  team->set_money(500);
  notice.lastConfirm();
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cNineHelp"});
  Message::MsgMgr::Instance().ProcessMsg("sNineHelp");
  EXPECT_EQ(w->state(), NineWindow::StateType::show);
  EXPECT_EQ(w->helpMoves().size(), 3u);
  // The first move is played at once on the next frame; the half second counts from there, so 0.45
  // s changes nothing and 0.55 s brings the second move.
  world.Step();
  EXPECT_EQ(w->round(), 2);
  Run(0.45);
  EXPECT_EQ(w->round(), 2);
  Run(0.1);
  EXPECT_EQ(w->round(), 3);
  Run(0.6);
  EXPECT_EQ(w->round(), 4);
  EXPECT_EQ(w->state(), NineWindow::StateType::win);
  EXPECT_EQ(notice.confirms.back(), 48);
  notice.lastConfirm();
  EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(ContestTest, GivingUpReportsALossAndClosingReportsNothing) {
  NineWindow* w = OpenNine();
  Run(0.3);
  w->OnClickStart();
  w->OnClickClose();
  EXPECT_TRUE(results.empty());
  w = OpenNine();
  Run(0.3);
  w->OnClickStart();
  // Unlike a win, giving up asks for no confirmation: the loss is in results as soon as the call
  // returns.
  w->OnClickGiveUp();
  EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace
}  // namespace varnos::testing
