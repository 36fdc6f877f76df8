/*
 * Checks which recharge awards are listed and in what order, then what each cell shows and when a
 * claim is sent. The table rows come from Awards, while the sum paid and the claimed ids live in
 * the team and are set by server lines. The window lists the rows anew when those change, so a
 * claim shows once the server has confirmed it. A last test covers the purchase limit of a mall
 * item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/commerce/MallInfo.h"
#include "features/commerce/RechargeAwardWindow.h"
#include "tests/features/commerce/CommerceTestSupport.h"
#include "ui/list/UIDragBetterScrollView.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos::testing {
namespace {

class RechargeAwardTest : public CommerceTest {
 protected:
  // Award rows 1..n, each needing 100 times its id, all with reward 1.
  void Awards(int n) {
    std::vector<RechargeAwardData> rows;
    for (int id = 1; id <= n; ++id) {
      RechargeAwardData row;
      row.id = id;
      row.money = 100 * id;
      row.rewardID = 1;
      rows.push_back(row);
    }
    // Rows are built so that the needed sum can be read from the id: award 3 needs 300.
    Load<RechargeAwardTable>(rows);
  }
  static std::vector<std::int32_t> Ids(
      const std::vector<std::shared_ptr<const RechargeAwardData>>& rows) {
    std::vector<std::int32_t> ids;
    for (const auto& r : rows) ids.push_back(r->id);
    return ids;
  }
  RechargeAwardWindow* OpenAwards() {
    auto* w = Open<RechargeAwardWindow>();
    Run(0.5);
    return w;
  }
};

// The first eight rows are taken whatever their state, then further rows until four unclaimed ones
// have been added. With fifteen rows and 9 and 10 claimed, these two are passed, 11 to 14 are the
// four, and 15 is left out. Claimed rows then move to the end, and both groups stay in order of
// id.
TEST_F(RechargeAwardTest, TheFirstEightAndThenUpToTheFourthUnclaimedAreListedUnclaimedFirst) {
  struct Case {
    const char* what;
    int rows;
    std::vector<std::int32_t> claimed;
    std::vector<std::int32_t> shown;
  };
  const Case cases[] = {
      {"twelve, none claimed", 12, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"fifteen, 9 and 10 claimed", 15, {9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 9, 10}},
      {"claimed among the first eight", 9, {2, 5}, {1, 3, 4, 6, 7, 8, 9, 2, 5}},
      {"fewer than eight", 3, {1}, {2, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Awards(c.rows);
    team->UpdateRechargeAward(c.claimed);
    // AwardList is called without a window; it takes the table's rows and reads the claimed ids
    // from the team.
    EXPECT_EQ(Ids(RechargeAwardWindow::AwardList(*loader->GetAllConfigData<RechargeAwardData>())),
              c.shown);
  }
}

TEST_F(RechargeAwardTest, OpeningAsksTheServerAndEachCellShowsItsState) {
  Awards(3);
  team->set_sumMoney(0);
  RechargeAwardWindow* w = OpenAwards();
  EXPECT_EQ(RequestsSince(0), std::vector<std::string>{"cQueryRecharge"});
  // 250 is the sum paid and 1 the claimed id. Award 2 needs 200 and is reached, award 3 needs 300
  // and lacks 50, and award 1 goes last as claimed, which gives the order 2, 3, 1.
  Dispatch("sQueryRecharge 250 1");
  world.Step();
  EXPECT_EQ(team->sumMoney(), 250);
  ASSERT_EQ(Ids(w->shown()), (std::vector<std::int32_t>{2, 3, 1}));
  ASSERT_GE(w->mListRechargeAwardItemUI.size(), 3u);
  struct Case {
    std::size_t cell;
    bool award, hasGet, count;
    const char* missing;
  };
  // Exactly one of the three marks is on in a cell: claimable, claimed, or the amount still
  // missing.
  for (const Case& c : {Case{0, true, false, false, ""}, Case{1, false, false, true, "50"},
                        Case{2, false, true, false, ""}}) {
    SCOPED_TRACE(c.cell);
    RechargeAwardItemUI* cell = w->mListRechargeAwardItemUI[c.cell].get();
    EXPECT_EQ(cell->mTrAward->gameObject()->activeSelf(), c.award);
    EXPECT_EQ(cell->mTrHasGet->gameObject()->activeSelf(), c.hasGet);
    EXPECT_EQ(cell->mLabCount->gameObject()->activeSelf(), c.count);
    if (c.count) {
      EXPECT_EQ(cell->mLabCount->text(), c.missing);
    }
    // Reward 1: gold and money.
    ASSERT_EQ(cell->mListItem.size(), 2u);
    EXPECT_EQ(cell->mListItem[0]->mSprIcon->spriteName(), "Gold");
    EXPECT_NE(cell->mListItem[0]->gameObject()->GetComponent<UIDragBetterScrollView>(), nullptr);
  }
  // Only a reached, unclaimed award is claimed; the cell changes when the server says so.
  TapOn(w->mListRechargeAwardItemUI[1]->transform()->Find("Award"));
  // The tap and the direct call both try award 3, which is not reached, so neither may send a
  // request.
  w->mListRechargeAwardItemUI[1]->OnClickAward();
  TapOn(w->mListRechargeAwardItemUI[0]->transform()->Find("Award"));
  EXPECT_EQ(RequestsSince(1), std::vector<std::string>{"cRechargeAward 2"});
  int updates = 0;
  // Counts how often listeners are told, which separates a real change from a repeated
  // confirmation.
  team->actionRechargeAwardUpdate.Add([&updates] { ++updates; });
  Dispatch("sRechargeAward 2");
  Dispatch("sRechargeAward 2");  // already claimed: no update
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Ids(w->shown()), (std::vector<std::int32_t>{3, 1, 2}));
}

TEST_F(RechargeAwardTest, AnEmptyClaimedListIsZeroAndAMissingRewardShowsNoCells) {
  Awards(2);
  // Gives the team a claimed id first, so that the reply with "0" has something to clear.
  team->UpdateRechargeAward({1});
  Dispatch("sQueryRecharge 0 0");
  // The "0" means an empty list and must not be stored as an award with id 0.
  EXPECT_FALSE(team->HasRechargeAward(0));
  EXPECT_FALSE(team->HasRechargeAward(1));
  // The part that is not a number is dropped with one warning, and the ids on both sides of it are
  // kept.
  Dispatch("sQueryRecharge 0 1,x,2");
  EXPECT_TRUE(team->HasRechargeAward(1));
  EXPECT_TRUE(team->HasRechargeAward(2));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "are not numbers"), 1u);

  RechargeAwardWindow* w = OpenAwards();
  RechargeAwardData noReward;
  noReward.id = 1;
  noReward.rewardID = 404;
  // The table is replaced while the window is open, so RefreshAward has to be called for the cells
  // to take the new row.
  Load<RechargeAwardTable>({noReward});
  w->RefreshAward();
  world.Step();
  RechargeAwardItemUI* cell = w->mListRechargeAwardItemUI[0].get();
  for (const auto& item : cell->mListItem) EXPECT_FALSE(item->gameObject()->activeSelf());
}

// The name buyCount has two meanings here: in the table row it is the limit, in MallInfo the
// number already bought. With limit 0 even 99 bought leaves canBuy true; with limit 2 one more is
// allowed after 1 and none after 2.
TEST(MallInfoTest, APurchaseLimitOfZeroIsNoLimit) {
  auto row = std::make_shared<MallItemData>();
  row->buyCount = 0;
  MallInfo open(row);
  open.buyCount = 99;
  EXPECT_TRUE(open.canBuy());
  auto limited = std::make_shared<MallItemData>();
  limited->buyCount = 2;
  MallInfo twice(limited);
  EXPECT_EQ(twice.maxBuyCount, 2);
  twice.buyCount = 1;
  EXPECT_TRUE(twice.canBuy());
  twice.buyCount = 2;
  EXPECT_FALSE(twice.canBuy());
}

}  // namespace
}  // namespace varnos::testing
