// The mercenary window and its partner choice through the window manager: the towns reached, the
// contract tabs, the slots, the start lengths shared by filled slots and the progress of a
// running contract on the server clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTime.h"
#include "data/tables/MapRows.h"
#include "data/tables/RewardRows.h"
#include "data/tables/TownRows.h"
#include "data/team/ItemInfo.h"
#include "data/team/MercenaryInfo.h"
#include "features/partners/FormationPartnerUI.h"
#include "features/partners/MercenaryPartnerUI.h"
#include "features/partners/MercenarySelectWindow.h"
#include "features/partners/MercenaryWindow.h"
#include "platform/ui/ProgressBar.h"
#include "tests/features/partners/PartnersTestSupport.h"
#include "ui/notice/TipsWindow.h"
#include "ui/tabs/SimpleBtnUI.h"

namespace varnos::testing {
namespace {

class MercenaryWindowTest : public PartnersTest {
 protected:
  static constexpr std::int32_t kOpen = 31, kLocked = 32;
  static constexpr std::int64_t kNow = 1'800'000'000, kCaraId = 503;

  MercenaryWindowTest() {
    texts.texts[13] = "h";
    texts.texts[14] = "m";
    texts.texts[16] = "locked";
    texts.texts[174] = "done";
    texts.texts[3100] = "Woods";
    MercenaryData open;
    open.id = kOpen;
    open.nameLid = 3100;
    open.oneTime = 7200;
    open.eightTime = 28800;
    MercenaryData locked = open;
    locked.id = kLocked;
    locked.needChapter = 9;
    locked.tipOneLid = 901;
    locked.tipTwoLid = 902;
    Load<MercenaryTable>({open, locked});
    MapData second, third;
    second.id = 92;
    second.scene = "Scene2";
    second.mercenaryLevel = "31,32,77";
    third.id = 93;
    third.scene = "Scene3";
    Load<MapTable>({second, third});
    Report(kCaraId, kCara);
    GameTime::SetCurrentServerTime(kNow * 1000);
  }

  MercenaryWindow* OpenAt(std::int32_t towns) {
    team->set_townNumber(towns);
    auto* w = Open<MercenaryWindow>();
    Run(0.1);
    return w;
  }
  bool TipsShow(const std::string& title) {
    auto* tips = ui()->FindWindow<TipsWindow>();
    return tips && tips->hasOpen() && tips->mLabTitle->text() == title;
  }
};

TEST_F(MercenaryWindowTest, TheTownsReachedAreListedAndTheOthersAnswerWithTips) {
  texts.texts[172] = "far";
  MercenaryWindow* w = OpenAt(3);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->towns().size(), 7u);
  EXPECT_EQ(w->towns()[0]->scene, "Scene2");
  EXPECT_EQ(w->towns()[1]->scene, "Scene3");
  for (std::size_t i = 2; i < 7; ++i) EXPECT_EQ(w->towns()[i], nullptr);
  // The first town's contracts: the row-less id is left out.
  ASSERT_EQ(w->mercenaryData().size(), 2u);
  EXPECT_EQ(w->curMercenaryInfo()->configID(), kOpen);
  EXPECT_EQ(w->mListTabBtnUI[0]->nameLab->text(), "Woods");
  EXPECT_EQ(w->mListTabBtnUI[1]->nameLab->text(), "locked");
  EXPECT_FALSE(TipsShow("far"));
  w->OnClickChangePage(nullptr);
  EXPECT_TRUE(TipsShow("far"));

  // A locked tab shows its own tips and keeps the current contract.
  texts.texts[901] = "not yet";
  w->OnClickChangeHung(1);
  EXPECT_TRUE(TipsShow("not yet"));
  EXPECT_EQ(w->curMercenaryInfo()->configID(), kOpen);
}

TEST_F(MercenaryWindowTest, NoTownReachedShowsTheTipsAtOnce) {
  texts.texts[172] = "far";
  MercenaryWindow* w = OpenAt(1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->towns(), std::vector<const MapData*>(7, nullptr));
  EXPECT_TRUE(TipsShow("far"));
}

TEST_F(MercenaryWindowTest, SlotsAreChosenHereAndOnlyFilledOnesShareTheLength) {
  MercenaryWindow* w = OpenAt(2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->mLabOneTime->text(), "2h");
  std::size_t before = Sent();
  w->OnClickOne();  // nobody to send
  // An empty slot opens the choice of free partners; choosing fills the slot.
  for (std::int64_t id : {kAyla, kBorin, kCaraId}) {
    const auto slot = static_cast<std::int32_t>(id - kAyla);
    w->OnClickChangePet(slot, nullptr);
    Run(0.1);
    auto* select = ui()->FindWindow<MercenarySelectWindow>();
    ASSERT_TRUE(select && select->hasOpen());
    EXPECT_EQ(select->btnIdx(), slot);
    EXPECT_EQ(select->config(), kOpen);
    ASSERT_EQ(select->cells().size(), static_cast<std::size_t>(3 - slot));
    select->OnClickPartner(team->GetPartner(id));
    Run(0.1);
    EXPECT_FALSE(select->hasOpen());
  }
  EXPECT_EQ(w->mListPartnerUI[2]->partnerInfo()->id, kCaraId);
  EXPECT_EQ(w->mLabOneTime->text(), "0.6666667h");
  // A filled slot empties on a tap.
  w->OnClickChangePet(2, team->GetPartner(kCaraId));
  EXPECT_EQ(w->mLabOneTime->text(), "1h");
  w->OnClickEight();
  EXPECT_EQ(NewRequests(before, 1),
            std::vector<std::string>{"cMercenarySet 14400 31 0,501;1,502;"});

  // The server's record names a partner who left: that slot stays empty and is not counted.
  Dispatch("sMercenarySet 31*0*0*0*0,501;1,999;");
  Run(0.1);
  EXPECT_EQ(w->mListPartnerUI[1]->partnerInfo(), nullptr);
  EXPECT_EQ(w->mLabOneTime->text(), "2h");
  before = Sent();
  w->OnClickOne();
  EXPECT_EQ(NewRequests(before, 1), std::vector<std::string>{"cMercenarySet 7200 31 0,501;"});
}

TEST_F(MercenaryWindowTest, ARunningContractShowsItsProgressAndIsCollectedAtItsEnd) {
  struct Case {
    std::int64_t left;
    const char* time;
  } cases[] = {{3700, "1h"}, {61, "1m"}, {59, "1m"}};
  MercenaryWindow* w = OpenAt(2);
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    Dispatch("sMercenarySet 31*1*7400*" + std::to_string(kNow + c.left) + "*0,501;");
    Run(0.05);
    EXPECT_EQ(w->mLabTime->text(), c.time) << c.left;
    EXPECT_FALSE(w->mSprOne->gameObject()->activeSelf());
    EXPECT_TRUE(w->mSliState->gameObject()->activeSelf());
  }
  // Half way: the bar follows the clock each frame; the start buttons are gone.
  Dispatch("sMercenarySet 31*1*7400*" + std::to_string(kNow + 3700) + "*0,501;");
  Run(0.05);
  EXPECT_NEAR(w->mSliState->value(), 0.5f, 0.01f);
  EXPECT_EQ(w->mLabStateValue->text(), "50%");
  const std::size_t before = Sent();
  w->OnClickAward();  // not over yet
  GameTime::SetCurrentServerTime((kNow + 3700) * 1000);
  Run(0.05);
  EXPECT_EQ(w->mSliState->value(), 1.0f);
  EXPECT_EQ(w->mLabStateValue->text(), "100%");
  w->OnClickAward();
  EXPECT_EQ(NewRequests(before, 1), std::vector<std::string>{"cMercenaryAward 31"});
  // No length and an end long past: a full bar, no division by zero.
  Dispatch("sMercenarySet 31*1*0*5*0,501;");
  Run(0.05);
  EXPECT_EQ(w->mLabStateValue->text(), "100%");
  EXPECT_EQ(w->mLabTime->text(), "done");
}

TEST_F(MercenaryWindowTest, TheAwardListsTheFirstOfEachItemByQualityThenRowId) {
  RewardItemData first, second;
  first.id = 1;
  first.itemId = std::to_string(kMat) + ",2;" + std::to_string(kFragment) + ",1";
  second.id = 2;
  second.itemId =
      std::to_string(kMat) + ",5;" + std::to_string(kRune) + ",1;" + std::to_string(kBlood) + ",3";
  Load<RewardItemTable>({first, second});
  RewardData one, two;
  one.id = 1;
  one.itemIds = "1";
  two.id = 2;
  two.itemIds = "2";
  Load<RewardTable>({one, two});
  // A reward id without a row is passed over.
  auto items = MercenaryWindow::RewardItems("1,2,99");
  std::vector<std::pair<std::int32_t, std::int32_t>> shown;
  for (const auto& item : items) {
    auto* info = dynamic_cast<ItemInfo*>(item.get());
    ASSERT_NE(info, nullptr);
    shown.emplace_back(info->configId(), info->count());
  }
  EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                       {kRune, 1}, {kFragment, 1}, {kBlood, 3}, {kMat, 2}}));
}

}  // namespace
}  // namespace varnos::testing
