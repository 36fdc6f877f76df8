// The progression windows through the window manager with injected input: the queries they
// send on opening (read from the lines the game server got), the waiting window closed by the
// answer, what they draw from the answers and what their buttons send or refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/team/ChallengeInfo.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/AchievementItemUI.h"
#include "features/quests/AchievementTypeInfo.h"
#include "features/quests/AchievementWindow.h"
#include "features/quests/ChallengeWindow.h"
#include "features/quests/HandBookItemUI.h"
#include "features/quests/HandbookUI.h"
#include "features/quests/HandbookWindow.h"
#include "features/quests/ScienceItemUI.h"
#include "features/quests/ScienceWindow.h"
#include "features/quests/TechnologyTreeItem.h"
#include "features/quests/TechnologyTreeUpgradeWindow.h"
#include "features/quests/TechnologyTreeWindow.h"
#include "features/quests/TitleWindow.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/EventCamera.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/PointerListener.h"
#include "tests/features/quests/ProgressionWindowsTestSupport.h"
#include "ui/notice/TipsWindow.h"
#include "ui/widgets/FinalItemUI.h"

namespace varnos::testing {
namespace {

using Lines = std::vector<std::string>;

std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<AchievementInfo>>& list) {
  std::vector<std::int32_t> out;
  for (const auto& info : list) out.push_back(info->configID());
  return out;
}

std::string Text(const engine::Ref<LabelWidget>& label) { return label ? label->text() : ""; }

class AchievementWindowTest : public ProgressionWindowsTest {
 protected:
  AchievementWindow* OpenBrowser() {
    auto* w = Open<AchievementWindow>();
    Settle();
    return w;
  }
};

TEST_F(AchievementWindowTest, OpeningQueriesThePartnerTabAndTheAnswerFillsTheLists) {
  AchievementWindow* w = OpenBrowser();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sent(), (Lines{"cAchievementQuery 1"}));
  EXPECT_TRUE(IsOpen("WaitForLoadingWindow"));
  EXPECT_TRUE(w->shownKinds().empty());
  EXPECT_FALSE(w->mTrInfo->gameObject()->activeSelf());
  SimpleBtnUI* partner = Find(w, "Body/Tabs/partner")->gameObject()->GetComponent<SimpleBtnUI>();
  EXPECT_TRUE(partner->selectSpr->gameObject()->activeSelf());
  EXPECT_FALSE(partner->normalSpr->gameObject()->activeSelf());

  Dispatch("sLoadAchievement 1 101,9,1|102,10,0|103,1,0");
  EXPECT_FALSE(IsOpen("WaitForLoadingWindow"));
  ASSERT_EQ(w->shownKinds().size(), 1u);
  EXPECT_EQ(Ids(w->shownAchievements()), (std::vector<std::int32_t>{102, 103, 101}));
  // The first is chosen: finished and not claimed, so it can be claimed.
  EXPECT_EQ(w->chosenAchievement()->configID(), 102);
  EXPECT_EQ(Text(w->mLabProcess), "Progress:");
  EXPECT_EQ(Text(w->mLabProcessValue), "10/10");
  EXPECT_TRUE(w->mTrAward->gameObject()->activeSelf());
  EXPECT_EQ(Text(w->mLabOpName), "Claim");
  auto* cell = Cell(w->mScrollInfo.get(), 0)->gameObject()->GetComponent<AchievementItemUI>();
  EXPECT_TRUE(cell->mTrFlag->gameObject()->activeSelf());
  EXPECT_TRUE(cell->mTrSelect->gameObject()->activeSelf());
}

TEST_F(AchievementWindowTest, EachTabSendsItsOwnQueryAndTheShownTabOnlyPlaysItsSound) {
  AchievementWindow* w = OpenBrowser();
  Dispatch("sLoadAchievement 1 0");
  Sent();
  TakeSounds();
  for (const char* tab : {"maoxian", "live", "zhizao", "other"})
    Tap(w, std::string("Body/Tabs/") + tab);
  Tap(w, "Body/Tabs/other");
  EXPECT_EQ(Sent(), (Lines{"cAchievementQuery 2", "cAchievementQuery 3", "cAchievementQuery 4",
                           "cAchievementQuery 5"}));
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>(5, "page")));
  EXPECT_EQ(w->shownType(), AchievementMainType::other);
}

TEST_F(AchievementWindowTest, AClaimSendsTheIdAndTheAwardAnswerMovesTheRecordLastAndGreysIt) {
  AchievementWindow* w = OpenBrowser();
  Dispatch("sLoadAchievement 1 101,9,1|102,10,0|103,1,0");
  Sent();
  Tap(w, "Body/Info/Award");
  EXPECT_EQ(Sent(), (Lines{"cAchievementAward 102"}));
  ASSERT_FALSE(w->awardCells().empty());
  EXPECT_FALSE(w->awardCells().front()->mSprIcon->isGray);
  Dispatch("sAchievementAward 102");
  EXPECT_EQ(Ids(w->shownAchievements()), (std::vector<std::int32_t>{103, 101, 102}));
  EXPECT_EQ(w->chosenAchievement()->configID(), 102);
  EXPECT_FALSE(w->mTrAward->gameObject()->activeSelf());
  EXPECT_EQ(Text(w->mLabOpName), "Claimed");
  for (const auto& award : w->awardCells()) EXPECT_TRUE(award->mSprIcon->isGray);
}

TEST_F(AchievementWindowTest, ARankShowsTheBareRankAndAMapListShowsItsMaps) {
  AchievementWindow* w = OpenBrowser();
  Tap(w, "Body/Tabs/other");
  Dispatch("sLoadAchievement 5 301,3,0");
  // No achievement was chosen yet, so the first of the new kind is.
  EXPECT_EQ(w->chosenAchievement()->configID(), 301);
  EXPECT_EQ(Text(w->mLabProcess), "Rank:");
  EXPECT_EQ(Text(w->mLabProcessValue), "3");
  EXPECT_EQ(Text(w->mLabMapInfo), "");
  Tap(w, "Body/Tabs/maoxian");
  Dispatch("sLoadAchievement 2 201,1,0");
  // The chosen achievement stays until another is tapped.
  EXPECT_EQ(w->chosenAchievement()->configID(), 301);
  TapOn(Cell(w->mScrollInfo.get(), 0));
  EXPECT_EQ(w->chosenAchievement()->configID(), 201);
  EXPECT_EQ(Text(w->mLabProcessValue), "1/2");
  EXPECT_EQ(Text(w->mLabMapInfo), "[ffffff]Town[-] [ff0000]Cave[-] [ff0000]Trial[-]");
  TakeSounds();
  TapOn(Cell(w->mScrollInfo.get(), 0));
  TapOn(Cell(w->mScrollType.get(), 0));
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"page", "page"}));
}

TEST_F(AchievementWindowTest, ATabNamedAfterNoMainTypeIsLoggedAndLeftInert) {
  // Built asleep, so that the tabs are in place when the window wakes.
  engine::ObjectBuilder build;
  engine::GameObject* root = build.NewObject("Browser", nullptr);
  auto* bogus = build.AddComponent<SimpleBtnUI>(build.NewObject("bogus", root->transform()));
  auto* live = build.AddComponent<SimpleBtnUI>(build.NewObject("Live", root->transform()));
  auto* w = build.AddComponent<AchievementWindow>(root);
  w->mListSimpleBtnUI = {engine::Ref<SimpleBtnUI>(bogus), engine::Ref<SimpleBtnUI>(live)};
  build.Finish();
  world.Step();
  ASSERT_EQ(world.errors.size(), 1u);
  EXPECT_NE(world.errors[0].find("the tab bogus names no main type"), std::string::npos);
  EXPECT_EQ(bogus->gameObject()->GetComponent<engine::PointerListener>(), nullptr);
  EXPECT_NE(live->gameObject()->GetComponent<engine::PointerListener>(), nullptr);
  world.errors.clear();
}

class TitleWindowTest : public ProgressionWindowsTest {};

TEST_F(TitleWindowTest, TheButtonWearsOrTakesOffAndFollowsTheWornTitle) {
  Dispatch("sLoadTitle 1,2");
  auto* w = Open<TitleWindow>();
  Settle();
  ASSERT_EQ(w->shownTitles().size(), 2u);
  EXPECT_EQ(w->chosenTitle()->titleID(), 1);
  EXPECT_EQ(Text(w->mLabOpName), "Wear");
  Tap(w, "Body/Info/Use");
  EXPECT_EQ(Sent(), (Lines{"cTitleUse 1 0"}));
  // The server's answer is the worn title's attribute: the button follows without a new choice.
  Team().set_titleID(1);
  EXPECT_EQ(Text(w->mLabOpName), "Take off");
  Tap(w, "Body/Info/Use");
  EXPECT_EQ(Sent(), (Lines{"cTitleUse 1 1"}));
  TapOn(Cell(w->mScroll.get(), 1));
  EXPECT_EQ(w->chosenTitle()->titleID(), 2);
  EXPECT_EQ(Text(w->mLabOpName), "Wear");
  EXPECT_EQ(Text(w->mLabAward), "Crit +2%");
  Tap(w, "Body/Info/Use");
  EXPECT_EQ(Sent(), (Lines{"cTitleUse 2 0"}));
}

class ScienceWindowTest : public ProgressionWindowsTest {};

TEST_F(ScienceWindowTest, OpeningAsksForTheBoughtEntriesAndABuyIsSentOnlyWithTheMoney) {
  Team().set_money(99);
  auto* w = Open<ScienceWindow>();
  Settle();
  EXPECT_EQ(Sent(), (Lines{"cScience"}));
  EXPECT_TRUE(IsOpen("WaitForLoadingWindow"));
  EXPECT_TRUE(w->shownEntries().empty());
  Dispatch("sScience 0");
  EXPECT_FALSE(IsOpen("WaitForLoadingWindow"));
  ASSERT_EQ(w->shownEntries().size(), 1u);
  auto* cell = Cell(w->mScroll.get(), 0)->gameObject()->GetComponent<ScienceItemUI>();
  EXPECT_EQ(Text(cell->mLabMoney), "100");
  Tap(w, "Body/List/" + Cell(w->mScroll.get(), 0)->gameObject()->name() + "/Buy");
  EXPECT_EQ(notices.ids(), (std::vector<std::int32_t>{4}));
  EXPECT_TRUE(Sent().empty());
  // Exactly the price is enough.
  Team().set_money(100);
  TapOn(Find(w, "Body/List/" + Cell(w->mScroll.get(), 0)->gameObject()->name() + "/Buy"));
  EXPECT_EQ(Sent(), (Lines{"cBuyScience 1"}));
  Team().UpdateChallenge({1, true, false, 0});
  Dispatch("sBuyScience 1");
  // The bought entry drops to the end and its successor comes in.
  std::vector<std::int32_t> ids;
  for (const auto& e : w->shownEntries()) ids.push_back(e->configID());
  EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 1}));
  auto* bought = Cell(w->mScroll.get(), 1)->gameObject()->GetComponent<ScienceItemUI>();
  EXPECT_FALSE(bought->mTrBuy->gameObject()->activeSelf());
  EXPECT_TRUE(bought->mTrHasBuy->gameObject()->activeSelf());
}

class TechnologyWindowTest : public ProgressionWindowsTest {
 protected:
  void SetPoints(std::int32_t count) {
    bag.counts[ProgressionRows::kPointItem] = count;
    IBagCounts::SetCurrent(&bag);
  }
  TechnologyTreeItem* Item(TechnologyTreeWindow* w, std::int32_t id) {
    for (TechnologyTreeItem* item :
         w->_treePanel->gameObject()->GetComponentsInChildren<TechnologyTreeItem>())
      if (item->_id == id && item->IsItem()) return item;
    return nullptr;
  }
};

TEST_F(TechnologyWindowTest, TheTreeGreysWhatMayNotBeStudiedAndFollowsTheStudyAnswer) {
  Dispatch("sLoadTechTree 1,1");
  auto* w = Open<TechnologyTreeWindow>();
  Settle();
  struct Case {
    std::int32_t id;
    bool grey;
  };
  // 12 needs 1 at level 1; 13 needs 12; 14 needs 12 or 1 at level 2.
  for (auto [id, grey] : {Case{1, false}, Case{12, false}, Case{13, true}, Case{14, true}}) {
    ASSERT_NE(Item(w, id), nullptr) << id;
    EXPECT_EQ(Item(w, id)->_isGrey, grey) << id;
  }
  Dispatch("sTechTree 1 2");
  EXPECT_FALSE(Item(w, 14)->_isGrey);
  EXPECT_TRUE(Item(w, 13)->_isGrey);
  TapOn(Item(w, 12)->transform());
  EXPECT_TRUE(IsOpen("TechnologyTreeUpgradeWindow"));
}

TEST_F(TechnologyWindowTest, AStudyIsRefusedBeforeAnyRequestUnlessOpenBelowTheTopAndPaid) {
  struct Case {
    const char* status;
    std::int32_t id, level, points;
    std::int32_t refusal;  // the tips text (197 "Locked", 192 "Top", 191 "Too few"), 0 for none
  };
  const Case cases[] = {
      {"0", 13, 0, 999, 197},     // 12 not studied
      {"1,3", 1, 3, 999, 192},    // at its top
      {"1,1", 12, 0, 4, 191},     // 5 points needed
      {"1,1", 12, 0, 5, 0},       // exactly enough
      {"1,1;12,1", 12, 1, 9, 0},  // the next level's cost
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " with " + c.status);
    Dispatch(std::string("sLoadTechTree ") + c.status);
    SetPoints(c.points);
    auto* w = Open<TechnologyTreeUpgradeWindow>(MyWindow::ParamList{c.id, c.level, false});
    Settle();
    Sent();
    Tap(w, "Body/Study");
    if (c.refusal) {
      EXPECT_TRUE(Sent().empty());
      auto* tips = dynamic_cast<TipsWindow*>(ui()->FindWindow("TipsWindow"));
      ASSERT_TRUE(tips && tips->hasOpen());
      const char* text = c.refusal == 197 ? "Locked" : c.refusal == 192 ? "Top" : "Too few";
      EXPECT_EQ(tips->mLabText->text(), text);
    } else {
      EXPECT_EQ(Sent(), (Lines{"cTechTree " + std::to_string(c.id)}));
    }
    ui()->CloseAllWnd("");
    Settle();
  }
}

class ChallengeWindowTest : public ProgressionWindowsTest {
 protected:
  ChallengeWindowTest() {
    Team().nowSceneName = "Scene1";
    Team().set_copy_day_count(3);
  }
  // The action button of the list's cell showing item `index`.
  engine::Transform* Op(BetterScrollView* scroll, int index) {
    engine::Transform* cell = Cell(scroll, index);
    return cell ? GameUtils::FindChildTrans(cell, "Op") : nullptr;
  }
  // A tap that lands on the object itself, not on what lies over or under it.
  void Press(engine::Transform* t) {
    ASSERT_NE(t, nullptr);
    const engine::Vector3 s = ui()->uiCamera()->WorldToScreenPoint(t->position());
    engine::PointerHit hit;
    engine::Ray ray;
    const auto* events = ui()->uiCamera()->gameObject()->GetComponent<engine::EventCamera>();
    engine::GameObject* picked =
        events && events->Raycast({s.x, s.y}, hit, ray) ? hit.object : nullptr;
    EXPECT_EQ(picked, t->gameObject()) << (picked ? picked->name() : "nothing");
    TapOn(t);
  }
  std::vector<std::int32_t> Shown(ChallengeWindow* w) {
    std::vector<std::int32_t> ids;
    for (const auto& c : w->shownChallenges()) ids.push_back(c->configID());
    return ids;
  }
};

TEST_F(ChallengeWindowTest, MastersSortClaimableFirstAndTheirButtonsClaimOrEnter) {
  // 3 is claimable, 1 passed and claimed, 7 not passed; copies 2, 4, 5, 6 open.
  Dispatch("sLoadChallenge 1,1,1,0|3,1,0,0|7,0,0,0|2,0,0,1|4,0,0,0|5,0,0,0|6,0,0,0");
  Team().set_townNumber(2);
  auto* w = Open<ChallengeWindow>();
  Settle();
  // The second town's button is a copy of the first's.
  EXPECT_EQ(w->townButtons().size(), 2u);
  EXPECT_EQ(w->currentTab(), ClallengeType::master);
  EXPECT_EQ(Shown(w), (std::vector<std::int32_t>{3, 7, 1}));
  Sent();
  Press(Op(w->mScrollMaster.get(), 0));
  EXPECT_EQ(Sent(), (Lines{"cChallengeAward 3"}));
  EXPECT_FALSE(Team().isChallenge);
  Press(Op(w->mScrollMaster.get(), 1));
  EXPECT_TRUE(Team().isChallenge);
  const Lines entered = Sent();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_TRUE(entered[0].starts_with("cEnterMap Challenge1 0 0 ")) << entered[0];
  // The award answer moves the claimed record down.
  Dispatch("sChallenge 3,1,1,0");
  EXPECT_EQ(Shown(w), (std::vector<std::int32_t>{7, 1, 3}));
}

TEST_F(ChallengeWindowTest, TheCopyTabEntersWhileCopiesAreLeftAndAnUnknownTownListsNothing) {
  Dispatch("sLoadChallenge 1,0,0,0|2,0,0,1|4,0,0,0|5,0,0,3|6,0,0,0");
  auto* w = Open<ChallengeWindow>();
  Settle();
  Press(Find(w, "Tabs/copy"));
  Settle();
  EXPECT_EQ(Shown(w), (std::vector<std::int32_t>{2, 4, 5, 6}));
  Sent();
  Team().set_copy_day_count(0);
  Press(Op(w->mScrollCopy.get(), 0));
  EXPECT_EQ(notices.ids(), (std::vector<std::int32_t>{89}));
  EXPECT_TRUE(Sent().empty());
  Team().set_copy_day_count(1);
  Press(Op(w->mScrollCopy.get(), 0));
  EXPECT_TRUE(Team().isChallenge);
  // A town scene without a map row: nothing of the last town stays listed.
  Team().townChallengeScene = "Nowhere";
  w->OnRefreshUI();
  EXPECT_TRUE(w->shownChallenges().empty());
  EXPECT_TRUE(std::any_of(world.errors.begin(), world.errors.end(), [](const std::string& e) {
    return e.find("no map row for the town Nowhere") != std::string::npos;
  }));
  world.errors.clear();
}

class HandbookWindowTest : public ProgressionWindowsTest {};

TEST_F(HandbookWindowTest, TheFirstOpeningAsksAndLockedEntriesStayLocked) {
  auto* w = Open<HandbookWindow>();
  Settle();
  EXPECT_EQ(Sent(), (Lines{"cQueryHandbook"}));
  EXPECT_TRUE(IsOpen("WaitForLoadingWindow"));
  Dispatch("sLoadHandbook 2");
  EXPECT_FALSE(IsOpen("WaitForLoadingWindow"));
  Settle();
  ASSERT_EQ(w->shownEntries().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    auto* cell = Cell(w->mScroll.get(), i)->gameObject()->GetComponent<HandBookItemUI>();
    EXPECT_EQ(cell->mTrLock->gameObject()->activeSelf(), i != 1) << i;
  }
  // The first entry is chosen, locked or not; a locked one cannot be chosen by a tap.
  EXPECT_EQ(w->chosenEntry(), w->shownEntries()[0].get());
  TapOn(Cell(w->mScroll.get(), 2));
  EXPECT_EQ(w->chosenEntry(), w->shownEntries()[0].get());
  const float shortArea = w->detail()->mBoxCollider1->size().y;
  // A longer first text: the drag area reaches down to its end.
  texts.texts[26021].clear();
  for (int i = 0; i < 80; ++i) texts.texts[26021] += "a long line ";
  TapOn(Cell(w->mScroll.get(), 1));
  EXPECT_EQ(w->chosenEntry(), w->shownEntries()[1].get());
  const engine::BoxCollider& area = *w->detail()->mBoxCollider1;
  EXPECT_GT(area.size().y, shortArea);
  EXPECT_FLOAT_EQ(area.center().y, -area.size().y / 2);
  // Loaded once, the next opening asks nothing.
  ui()->CloseWindow(w);
  Settle();
  Open<HandbookWindow>();
  Settle();
  EXPECT_TRUE(Sent().empty());
}

// Unlocks of one frame: a handbook entry, an achievement and a title. They wait while notices
// are held back, then show one at a time in their order; a pop-up closed by anything but its own
// button (a map change closes every window) still lets the next one show.
class PopUpQueueTest : public ProgressionWindowsTest {};

TEST_F(PopUpQueueTest, UnlocksOfOneFrameShowInTurnAndWaitWhileNoticesAreHeldBack) {
  Dispatch("sLoadTitle 1");
  GameNotice::set_stopNotice(true);
  GameNotice::ShowPopShowWnd(PopShowType::handBook, 2);
  Dispatch("sAchievementFinish 102");
  GameNotice::ShowPopShowWnd(PopShowType::title, 1);
  Settle();
  const std::vector<std::string> order{"HandBookOpenWindow", "AchievementOpenWindow",
                                       "TitleOpenWindow"};
  for (const std::string& name : order) EXPECT_FALSE(IsOpen(name)) << name;
  GameNotice::set_stopNotice(false);
  for (const std::string& name : order) {
    Settle();
    for (const std::string& other : order) EXPECT_EQ(IsOpen(other), other == name) << other;
    ui()->CloseAllWnd("");
    world.Step();
    EXPECT_FALSE(GameNotice::isShowPopShowWnd()) << name;
    // Outside a map stage the queue is drained by hand, as the map stage does after a close.
    GameNotice::ShowPopShowWnd();
  }
  Settle();
  for (const std::string& name : order) EXPECT_FALSE(IsOpen(name)) << name;
  EXPECT_FALSE(GameNotice::isShowPopShowWnd());
}

}  // namespace
}  // namespace varnos::testing
