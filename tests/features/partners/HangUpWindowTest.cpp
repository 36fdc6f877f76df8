// The hang-up window through the window manager: life-skill tabs, the padded spot list, the
// three running spots, the hold that shows a spot's tips, and bought triple time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTime.h"
#include "data/tables/GameParamData.h"
#include "data/tables/TownRows.h"
#include "data/team/HangUpInfo.h"
#include "features/items/ItemTipsWindow.h"
#include "features/partners/HangUpCells.h"
#include "features/partners/HangUpWindow.h"
#include "tests/features/partners/PartnersTestSupport.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"

namespace varnos::testing {
namespace {

class HangUpWindowTest : public PartnersTest {
 protected:
  // 25 is one more than six rows of four hold, which forces a seventh, partly empty row.
  static constexpr std::int32_t kGathering = 2, kSpots = 25;

  HangUpWindowTest() {
    texts.texts[13] = "h";
    texts.texts[14] = "m";
    texts.texts[15] = "s";
    texts.texts[94] = "Idle {0}";
    texts.texts[95] = "Triple {0}";
    // 25 gathering spots: cool-down 60 s, a quarter off within the one range of group 1.
    std::vector<HangUpData> spots;
    for (std::int32_t id = 1; id <= kSpots; ++id) {
      HangUpData row;
      row.id = id;
      row.needLiveSkill = kGathering;
      row.itemID = kMat;
      row.cd = 60;
      row.rangeID = 1;
      spots.push_back(row);
    }
    Load<HangUpTable>(std::move(spots));
    HangUpRangeData range;
    range.id = 1000;
    range.endValue = 1'000'000;
    range.minCount = 2;
    range.maxCount = 5;
    // 2500 takes a quarter off, so the unit is one ten-thousandth, despite the field's name.
    range.permillage = 2500;
    Load<HangUpRangeTable>({range});
    GameParamData param;
    param.hangUpTripleMoney = 20;
    param.hangUpTripleTime = 7200;
    GameParamData::Instance = std::make_shared<GameParamData>(param);
    NewTeam();
    team->AddPartner(Msg(kAyla, 1, 1));
    team->AddPartner(Msg(kBorin, 2, 1));
    // Opened here so that each test starts on the first tab. ASSERT macros can't be used in a
    // constructor, so a null window is checked in the first test.
    w = Open<HangUpWindow>();
    Run(0.2);
  }

  // Hides the base class's Sent(), which counts requests; the tests therefore write
  // PartnersTest::Sent() to take the starting count.
  std::vector<std::string> Sent(std::size_t before) { return NewRequests(before, 1); }
  // Counts real spots only, since the list pads its rows with null entries.
  std::size_t Filled() const {
    std::size_t n = 0;
    for (const void* d : w->mScorllItem->dataList()) n += d != nullptr;
    return n;
  }
  // Searches the cells for a spot's id and returns null when none shows it.
  HangUpItemUI* CellOf(std::int32_t id) {
    for (const auto& cell : w->itemCells())
      if (cell && cell->nowHangUpInfo() && cell->nowHangUpInfo()->configID() == id)
        return cell.get();
    return nullptr;
  }

  HangUpWindow* w = nullptr;
};

TEST_F(HangUpWindowTest, TabsListTheirSkillsSpotsInWholeRowsOfFour) {
  ASSERT_NE(w, nullptr);
  // Logging (the first tab) has no spot: six empty rows.
  EXPECT_EQ(w->liveSkillType(), LiveSkillType::famu);
  EXPECT_EQ(w->mScorllItem->dataList().size(), 24u);
  EXPECT_EQ(Filled(), 0u);
  SimpleBtnUI* gathering = nullptr;
  for (const auto& b : w->mListSimpleBtnUI)
    if (b->gameObject()->name() == "caiji") gathering = b.get();
  ASSERT_NE(gathering, nullptr);
  TapOn(gathering->transform());
  Run(0.1);
  EXPECT_EQ(w->liveSkillType(), LiveSkillType::caiji);
  // 25 spots round up to seven rows of four, leaving three null entries.
  EXPECT_EQ(w->mScorllItem->dataList().size(), 28u);
  EXPECT_EQ(Filled(), static_cast<std::size_t>(kSpots));
  // The chosen tab stands 26 to the right and all others at 0, so the tab chosen before must have
  // moved back.
  for (const auto& b : w->mListSimpleBtnUI)
    EXPECT_EQ(b->transform()->localPosition().x, b.get() == gathering ? 26 : 0)
        << b->gameObject()->name();
}

TEST_F(HangUpWindowTest, ChoosingAsksTheServerAndAtMostThreeRun) {
  w->OnClickTab(LiveSkillType::caiji);
  Run(0.1);
  std::size_t before = PartnersTest::Sent();
  w->OnClickChooseItem(team->GetHangUpInfo(4).get());
  // The request carries all three places, with 0 for a free one.
  EXPECT_EQ(Sent(before), std::vector<std::string>{"cHangUp 4 0 0"});
  EXPECT_EQ(notices.ids().back(), 78);
  // Nothing runs until the server says so; then the running cells and marks follow.
  EXPECT_EQ(team->nowHangUpCount(), 0);
  Dispatch("sHangUp 1 2 3");
  Run(0.1);
  ASSERT_NE(CellOf(2), nullptr);
  EXPECT_TRUE(CellOf(2)->mTrFlag->gameObject()->activeSelf());
  EXPECT_FALSE(CellOf(4)->mTrFlag->gameObject()->activeSelf());
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(w->mListHangUpHarvestUI[i]->hangUpInfo()->configID(), static_cast<int>(i) + 1);
  // 60 s, a quarter off: 15 s less; the yield is the range's.
  EXPECT_EQ(w->mListHangUpHarvestUI[0]->mLabCD->text(), "60[00ff00]-15[-]s");
  EXPECT_EQ(w->mListHangUpHarvestUI[0]->mLabValue->text(), "2~5");

  before = PartnersTest::Sent();
  // All three places are taken, so a fourth spot only gives toast 70. The request count isn't
  // taken again before the next click, so the single request expected below also proves that this
  // one sent nothing.
  w->OnClickChooseItem(team->GetHangUpInfo(4).get());
  EXPECT_EQ(notices.ids().back(), 70);
  w->OnClickChooseItem(team->GetHangUpInfo(2).get());
  // Choosing a running spot drops it: 1 2 3 without 2 becomes 1 3 0, the rest moving up and 0
  // filling the end.
  EXPECT_EQ(Sent(before), std::vector<std::string>{"cHangUp 1 3 0"});
  EXPECT_EQ(notices.ids().back(), 79);
  // A running spot is dropped from its own cell, whatever the tab.
  w->OnClickTab(LiveSkillType::famu);
  before = PartnersTest::Sent();
  w->OnClickHangUpItem(w->mListHangUpHarvestUI[2]->hangUpInfo().get());
  // Spot 2 is still in the list because the server never answered the earlier drop; requests are
  // built from the state last reported.
  EXPECT_EQ(Sent(before), std::vector<std::string>{"cHangUp 1 2 0"});
  w->OnClickHangUpItem(nullptr);
  // Three zeros clear every running place.
  Dispatch("sHangUp 0 0 0");
  Run(0.1);
  EXPECT_EQ(w->mListHangUpHarvestUI[0]->hangUpInfo(), nullptr);
  EXPECT_FALSE(w->mListHangUpHarvestUI[0]->mTrItem->gameObject()->activeSelf());
}

TEST_F(HangUpWindowTest, HoldingASpotHalfASecondShowsItsTipsOnce) {
  w->OnClickTab(LiveSkillType::caiji);
  Run(0.1);
  HangUpItemUI* cell = CellOf(1);
  ASSERT_NE(cell, nullptr);
  const engine::Vector2 at = ScreenOf(cell->transform());
  engine::PointerInput::Press(0, at);
  // Released after 0.3 s, then run for 0.5 s more: a hold timer that ignored the release would
  // pass half a second and open the tips.
  Run(0.3);
  engine::PointerInput::Release(0, at);
  Run(0.5);
  EXPECT_EQ(ui()->FindWindow<ItemTipsWindow>(), nullptr);
  engine::PointerInput::Press(0, at);
  // The tips must open while the pointer is still down, since the release comes only after the
  // check.
  Run(0.6);
  auto* tips = ui()->FindWindow<ItemTipsWindow>();
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->hasOpen());
  engine::PointerInput::Release(0, at);
}

TEST_F(HangUpWindowTest, TripleTimeIsConfirmedAndPaidForAndTheTimesFollowTheServer) {
  w->OnClickBuyTriple();
  ASSERT_EQ(notices.asked.size(), 1u);
  EXPECT_EQ(notices.asked[0].id, 61);
  // The price of 20 and the 7200 s given as 2 hours.
  EXPECT_EQ(notices.asked[0].args, (std::vector<std::string>{"20", "2"}));
  const std::size_t before = PartnersTest::Sent();
  // The money is checked on confirming, not on asking. One short gives toast 4, and the same
  // stored confirmation succeeds once 20 are there. The single request expected covers both runs,
  // so the refused one sent nothing.
  team->set_money(19);
  notices.lastConfirm();
  EXPECT_EQ(notices.ids().back(), 4);
  team->set_money(20);
  notices.lastConfirm();
  EXPECT_EQ(Sent(before), std::vector<std::string>{"cBuyHungUpTime"});

  team->set_hungUpMaxTime(28800);
  // 28800 s is exactly 8 hours; zero minutes and seconds are left out.
  EXPECT_EQ(w->mLabMaxTime->text(), "Idle 8h");
  // While this flag is set, a new time doesn't reach the label, which stays at 0s although 5400
  // was stored. The flag sits on the shared MainGame instance, so it is put back before the next
  // change.
  MainGame::Instance()->isReconnect = true;
  team->set_hungUpBuyTime(5400);
  EXPECT_EQ(w->mLabTripleTime->text(), "Triple 0s");
  MainGame::Instance()->isReconnect = false;
  team->set_hungUpBuyTime(5460);
  // 5460 s is 3600 + 31 * 60; the earlier 5400 would read 1h30m, so the label clearly follows the
  // second value.
  EXPECT_EQ(w->mLabTripleTime->text(), "Triple 1h31m");
}

}  // namespace
}  // namespace varnos::testing
