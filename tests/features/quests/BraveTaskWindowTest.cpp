// The brave-task board and its dialogs over their real templates: the two tabs and their
// filters, the counts against the limits, the own tasks' countdowns and claim, taking a task,
// releasing one, and the release answer's dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameTime.h"
#include "data/tables/GameParamData.h"
#include "data/tables/ItemRows.h"
#include "data/tables/QuestRows.h"
#include "data/team/BraveTaskInfo.h"
#include "features/items/ItemsFeature.h"
#include "features/quests/BraveTaskCells.h"
#include "features/quests/BraveTaskDialogs.h"
#include "features/quests/BraveTaskWindow.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Toggle.h"
#include "tests/features/quests/FeatureWindowsTest.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos::testing {
namespace {

class BraveTaskWindowTest : public FeatureWindowsTest {
 protected:
  static constexpr std::int64_t kNow = 1'800'000'000;
  static constexpr std::int32_t kHerb = 3001, kPlain = 40114, kRare = 40115;

  BraveTaskWindowTest() {
    // The bag's manager comes with the items feature.
    ItemsFeature::Install();
    GameDataManager::NewManager()->InitGameData();
    auto row = [](std::int32_t id, std::int32_t quality, std::int32_t type, std::int32_t gold) {
      BraveTaskData r;
      r.id = id;
      r.nameLid = 1700 + id;
      r.simpleDesLid = 1800 + id;
      r.quality = quality;
      r.receiveGold = gold;
      r.releaseTime = 3600;
      r.finishTime = 1800;
      r.conditionType = type;
      r.conditionTarget = kHerb;
      r.conditionCount = 2;
      return r;
    };
    Load<BraveTaskTable>({row(1, 2, 4, 100), row(2, 4, 1, 200), row(3, 3, 1, 50)});
    for (int id = 1; id <= 3; ++id) {
      texts.texts[1700 + id] = "Bounty " + std::to_string(id);
      texts.texts[1800 + id] = "Bring {countstr}";
    }
    texts.texts[133] = "Released {0}/{1}";
    texts.texts[134] = "Taken {0}/{1}";
    texts.texts[137] = "Ends ";
    texts.texts[138] = "Wait ";
    texts.texts[139] = "From {0}";
    texts.texts[155] = "{0} waiting";
    auto item = [](std::int32_t id, std::int32_t quality) {
      BagItemData r;
      r.id = id;
      r.quality = quality;
      r.icon = "icon_iron";
      r.itemType = static_cast<std::int32_t>(ItemSubType::Mat);
      return r;
    };
    Load<BagItemTable>({item(kHerb, 1), item(kPlain, 2), item(kRare, 4)});
    GameParamData param;
    param.braveTaskWaitTime = 600;
    GameParamData::Instance = std::make_shared<GameParamData>(param);
    GameTime::SetCurrentServerTime(kNow * 1000);
    Team().set_maxReleaseTaskCount(3);
    Team().set_maxAcceptTaskCount(3);
  }

  BraveTaskWindow* OpenBoard() {
    auto* w = Open<BraveTaskWindow>();
    world.Step();
    return w;
  }
  // An own task record: taken `ago` seconds before now, published an hour before that.
  static std::string Mine(std::int64_t id, std::int32_t config, bool waiting, std::int64_t ago,
                          std::int32_t process = 0) {
    return std::to_string(id) + "," + std::to_string(config) + "," + (waiting ? "1" : "0") + "," +
           std::to_string(kNow - ago) + "," + std::to_string(process) + "," +
           std::to_string(kNow - ago - 60) + ",Ann";
  }
  BraveTasktemUI* MyCell(std::int64_t id, BraveTaskWindow* w) {
    for (const auto& cell : w->myCells())
      if (cell && cell->nowTask() && cell->nowTask()->id == id) return cell.get();
    return nullptr;
  }
};

TEST_F(BraveTaskWindowTest, TheBoardListsByQualityFilterAndCountsAgainstTheLimit) {
  BraveTaskWindow* w = OpenBoard();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cBraveTaskQuery 0"});
  EXPECT_TRUE(IsOpen("WaitForLoadingWindow"));
  Team().set_releaseTaskCount(1);
  Dispatch("sBraveTaskQuery 0 11,1,Ann,0|12,2,Bob,3|13,99,Cid,0|14,3,Dee,0");
  world.Step();
  EXPECT_FALSE(IsOpen("WaitForLoadingWindow"));
  auto ids = [&] {
    std::vector<std::int64_t> out;
    for (const MsgBraveTask& m : w->pubShown()) out.push_back(m.id);
    return out;
  };
  // Quality first; the entry without a row only under all, last.
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{12, 14, 11, 13}));
  EXPECT_EQ(w->mLabRelease->text(), "Released 1/3");
  w->OnClickChangePub(BraveTaskPubBtnType::high);
  EXPECT_EQ(ids(), std::vector<std::int64_t>{12});
  w->OnClickChangePub(BraveTaskPubBtnType::low);
  EXPECT_EQ(ids(), (std::vector<std::int64_t>{14, 11}));
  auto* low = w->mTrPubBtn->Find("low")->gameObject()->GetComponent<SpriteWidget>();
  EXPECT_EQ(low->spriteName(), "new_yeqian8");
  w->OnClickChangePub(BraveTaskPubBtnType::all);
  world.Step();
  auto* cell = dynamic_cast<PubItemUI*>(w->mScrollPub->cells()[0]);
  ASSERT_TRUE(cell && cell->nowMsg());
  EXPECT_EQ(cell->mLabWaiting->text(), "3 waiting");
  EXPECT_EQ(cell->mLabGold->text(), "200");
  // A tap opens the entry's dialog with a copy of it.
  cell->OnClickChallenge();
  world.Step();
  auto* detail = ui()->FindWindow<BraveTaskDetailWindow>();
  ASSERT_TRUE(detail && detail->hasOpen());
  EXPECT_EQ(detail->entry().id, 12);
  detail->OnClickClose();

  Team().set_releaseTaskCount(3);
  w->OnClickRelease();
  EXPECT_EQ(notices.ids().back(), 110);
  EXPECT_FALSE(IsOpen("BraveTaskReleaseWindow"));
  EXPECT_EQ(RequestsUpToAMarker(), std::vector<std::string>{"cBraveTaskQuery 0"});
}

TEST_F(BraveTaskWindowTest, OwnTasksCountDownAndOnlyAFinishedOneThatNoLongerWaitsIsClaimed) {
  BraveTaskWindow* w = OpenBoard();
  w->OnClickTab(BraveTaskType::my);
  EXPECT_EQ(Requests(2).back(), "cBraveTaskQuery 1");
  // Two herbs finish task 1 whatever the server's count says.
  Dispatch("sItem 90," + std::to_string(kHerb) + ",2,0,0,0");
  Dispatch("sBraveTaskQuery 1 " + Mine(21, 1, true, 100) + "|" + Mine(22, 1, false, 900) + "|" +
           Mine(23, 2, false, 900, 1));
  Run(0.3);
  ASSERT_EQ(w->myShown().size(), 3u);
  // Not waiting first, then quality: 23, 22, then the waiting 21; the first is selected.
  EXPECT_EQ(w->curInfo()->id, 23);
  EXPECT_FALSE(w->mGoSubmit->activeSelf());
  BraveTasktemUI* waiting = MyCell(21, w);
  ASSERT_NE(waiting, nullptr);
  // Waiting: the wait ends 500 s on, before the board time (3440 s).
  EXPECT_EQ(waiting->mLabTime->text(), "Wait 08:20");
  EXPECT_EQ(waiting->mLabDes->text(), "From Ann");
  GameTime::SetCurrentServerTime((kNow + 10) * 1000);
  Run(0.05);
  EXPECT_EQ(waiting->mLabTime->text(), "Wait 08:10");
  EXPECT_EQ(MyCell(22, w)->mLabTime->text(), "");
  EXPECT_EQ(MyCell(23, w)->mLabTime->text(), "Ends 14:50");

  w->OnClickChooseType(waiting->nowTask());
  EXPECT_FALSE(w->mGoSubmit->activeSelf());
  w->OnClickSubmit();
  w->OnClickChooseType(MyCell(22, w)->nowTask());
  EXPECT_TRUE(w->mGoSubmit->activeSelf());
  EXPECT_TRUE(MyCell(22, w)->mGoSelect->activeSelf());
  const std::size_t before = server.messages().size();
  w->OnClickSubmit();
  EXPECT_EQ(Requests(before + 1).back(), "cTaskReward 22");

  w->OnClickChangeMy(BraveMyTaskBtnType::wait);
  Run(0.1);
  ASSERT_EQ(w->myShown().size(), 1u);
  EXPECT_EQ(w->curInfo()->id, 21);
  // Taking a task re-asks for the own list while it shows, not while the board does.
  Dispatch("sAcceptBraveTask 1");
  EXPECT_EQ(Requests(before + 2).back(), "cBraveTaskQuery 1");
  EXPECT_EQ(notices.ids().back(), 112);
  w->OnClickTab(BraveTaskType::pub);
  Dispatch("sAcceptBraveTask 1");
  const auto sent = RequestsUpToAMarker();
  EXPECT_EQ(sent.back(), "cBraveTaskQuery 0");
  EXPECT_EQ(sent.size(), before + 3);
}

// A releaser's name is the server's text: its colour markup shows as written, on the board and
// in the own waiting task alike.
TEST_F(BraveTaskWindowTest, AReleasersMarkupShowsAsText) {
  const std::string name = "[ff0000]Eve";
  // The bracket is followed by a zero-width space, which no markup begins with.
  const std::string shown = std::string("[") + "\u200B" + "ff0000]Eve";
  BraveTaskWindow* w = OpenBoard();
  Dispatch("sBraveTaskQuery 0 11,1," + name + ",0");
  Run(0.3);
  auto* cell = dynamic_cast<PubItemUI*>(w->mScrollPub->cells()[0]);
  ASSERT_TRUE(cell && cell->nowMsg());
  EXPECT_EQ(cell->mLabReleaser->text(), shown);
  w->OnClickTab(BraveTaskType::my);
  Dispatch("sBraveTaskQuery 1 21,1,1," + std::to_string(kNow - 100) + ",0," +
           std::to_string(kNow - 160) + "," + name);
  Run(0.3);
  BraveTasktemUI* waiting = MyCell(21, w);
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(waiting->mLabDes->text(), "From " + shown);
}

TEST_F(BraveTaskWindowTest, TakingATaskChecksTheLimitThenTheGold) {
  auto* w = Open<BraveTaskDetailWindow>({std::any(MsgBraveTask{12, 2, "Bob", 0})});
  world.Step();
  ASSERT_NE(w, nullptr);
  Team().set_acceptTaskCount(3);
  Team().set_gold(0);
  w->OnClickAccept();
  EXPECT_EQ(notices.ids().back(), 111);
  Team().set_acceptTaskCount(2);
  Team().set_gold(199);
  w->OnClickAccept();
  EXPECT_EQ(notices.ids().back(), 3);
  Team().set_gold(200);
  w->OnClickAccept();
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cTaskAuction 12"});
  world.Step();
  EXPECT_FALSE(w->hasOpen());
}

TEST_F(BraveTaskWindowTest, ReleasingSpendsTheChosenItemAndTheCountsFollowTheBag) {
  auto* w = Open<BraveTaskReleaseWindow>();
  world.Step();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->mListReleaseUI.size(), 2u);
  BraveTaskReleaseUI* plain = w->mListReleaseUI[0].get();
  EXPECT_EQ(plain->mLabCount->text(), "1/0");
  EXPECT_EQ(plain->mLabCount->color().g, 0.0f);
  Dispatch("sItem 91," + std::to_string(kPlain) + ",2,0,0,0");
  world.Step();
  EXPECT_EQ(plain->mLabCount->text(), "1/2");
  EXPECT_EQ(plain->mLabCount->color().g, 1.0f);
  // The rare item chosen, none held: the plain ones do not count.
  plain->mToggle->SetValue(false);
  w->mListReleaseUI[1]->mToggle->SetValue(true);
  w->OnClickRelease();
  EXPECT_EQ(notices.ids().back(), 1);
  plain->mToggle->SetValue(true);
  Team().set_releaseTaskCount(3);
  w->OnClickRelease();
  EXPECT_EQ(notices.ids().back(), 110);
  Team().set_releaseTaskCount(0);
  w->OnClickRelease();
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cReleaseTask 40114"});
  EXPECT_TRUE(w->hasOpen());
}

TEST_F(BraveTaskWindowTest, TheReleaseDialogKeepsItsOwnCopyOfTheAnswer) {
  texts.texts[1703] = "Bounty 3";
  ASSERT_NE(ui(), nullptr);
  Dispatch("sReleaseTask 3 " + std::to_string(kNow - 600));
  world.Step();
  auto* w = ui()->FindWindow<BraveTaskReleaseSuccessWindow>();
  ASSERT_TRUE(w && w->hasOpen());
  EXPECT_EQ(w->taskConfig(), 3);
  EXPECT_EQ(w->mLabTime->text(), "50:00");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"lingwupeifang"});
  // A line that fails half way through fills the reused answer: the dialog does not change.
  Dispatch("sReleaseTask 1 later");
  world.Step();
  EXPECT_EQ(w->taskConfig(), 3);
  EXPECT_EQ(w->mLabName->text(), "Bounty 3");
  // A plain task plays nothing.
  Dispatch("sReleaseTask 1 " + std::to_string(kNow));
  world.Step();
  EXPECT_EQ(w->taskConfig(), 1);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{});
}

}  // namespace
}  // namespace varnos::testing
