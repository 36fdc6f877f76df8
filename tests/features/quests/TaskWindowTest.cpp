// The quest log over its real template: the three tabs, the list of the tab's tasks, the
// selected task's details laid out from the labels' measured heights, the list query behind the
// waiting cover, and the newbie task window it opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "data/team/TaskInfo.h"
#include "features/quests/NewbieTaskWindow.h"
#include "features/quests/TaskUI.h"
#include "features/quests/TaskWindow.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetGrid.h"
#include "tests/features/quests/FeatureWindowsTest.h"
#include "ui/list/BetterScrollView.h"
#include "ui/tabs/SimpleBtnUI.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/windows/WaitForLoadingWindow.h"

namespace varnos::testing {
namespace {

class TaskWindowTest : public FeatureWindowsTest {
 protected:
  TaskWindowTest() {
    auto task = [](std::int32_t id, TaskType type, std::int32_t tips, std::int32_t reward) {
      TaskData row;
      row.id = id;
      row.Type = static_cast<int>(type);
      row.nameLid = 1000 + id;
      row.desLid = 1100 + id;
      row.simpleDesLid = 1200 + id;
      row.Tips = tips;
      row.reward = reward;
      row.conditiontype = 2;
      row.conditionCount = 3;
      row.AcceptNpc = 10 + id;
      return row;
    };
    Load<TaskTable>({task(1, TaskType::normal, 1301, 1), task(2, TaskType::branch, 0, 1),
                     task(3, TaskType::daily, 0, 0), task(4, TaskType::normal, 0, 1)});
    for (int id = 1; id <= 4; ++id) {
      texts.texts[1000 + id] = "Task " + std::to_string(id);
      texts.texts[1100 + id] = "Short description " + std::to_string(id);
      texts.texts[1200 + id] = "Beat them {countstr}";
    }
    // Long enough to wrap onto several lines of the description.
    texts.texts[1101] =
        "A long description that goes on and on about the smith, the town, the road to the "
        "dungeon and everything a new hero should know before going down there alone.";
    texts.texts[1301] = "Ask the guard first.";
    RewardData reward;
    reward.id = 1;
    reward.gold = 100;
    reward.exp = 20;
    Load<RewardTable>({reward});
  }

  TaskWindow* OpenLog() {
    auto* w = Open<TaskWindow>();
    world.Step();
    return w;
  }
  static float Y(const engine::Component* c) { return c->transform()->localPosition().y; }
  std::vector<std::string> ShownNames(TaskWindow* w) {
    std::vector<std::string> names;
    for (BetterScrollObject* cell : w->mScrollView->cells()) {
      auto* t = dynamic_cast<TaskUI*>(cell);
      if (t && t->nowTaskInfo() && t->gameObject()->activeInHierarchy())
        names.push_back(t->mLabName->text());
    }
    return names;
  }
  TaskUI* CellOf(TaskWindow* w, std::int32_t row) {
    for (BetterScrollObject* cell : w->mScrollView->cells()) {
      auto* t = dynamic_cast<TaskUI*>(cell);
      if (t && t->nowTaskInfo() && t->nowTaskInfo()->configID() == row) return t;
    }
    return nullptr;
  }
};

TEST_F(TaskWindowTest, OpeningAsksForTheListBehindTheCoverAndTheAnswerFillsTheTab) {
  Dispatch("sTaskQuery 50,4,0");
  TaskWindow* w = OpenLog();
  EXPECT_EQ(Requests(1), std::vector<std::string>{"cTaskQuery"});
  auto* cover = ui()->FindWindow<WaitForLoadingWindow>();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->hasOpen());
  EXPECT_FALSE(cover->isBoxEnable());
  // What the team held shows at once.
  EXPECT_EQ(w->nowTaskInfo()->configID(), 4);

  // The answer replaces every record: the selection goes back to the tab's first task.
  Dispatch("sTaskQuery 60,1,0|61,2,0|62,3,3|63,4,1");
  EXPECT_FALSE(cover->hasOpen());
  world.Steps(3);
  EXPECT_EQ(w->nowTaskInfo()->id, 60);
  EXPECT_EQ(ShownNames(w), (std::vector<std::string>{"Task 1", "Task 4"}));
  EXPECT_TRUE(w->mGoContent->activeSelf());
  EXPECT_FALSE(w->mGoEmpty->activeSelf());
  TaskUI* main = CellOf(w, 1);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->mGoMain->activeSelf());
  EXPECT_FALSE(main->mGoBranch->activeSelf());
  EXPECT_TRUE(main->mGoSelect->activeSelf());
  EXPECT_FALSE(CellOf(w, 4)->mGoSelect->activeSelf());
  EXPECT_EQ(w->mLabCondition->text(), "Beat them 0/3");

  struct Tab {
    TaskType type;
    std::vector<std::string> names;
    bool main, branch;
  };
  const Tab tabs[] = {{TaskType::branch, {"Task 2"}, false, true},
                      {TaskType::daily, {"Task 3"}, false, false}};
  for (const Tab& t : tabs) {
    SCOPED_TRACE(engine::EnumName(t.type));
    TakeSounds();
    w->OnClickTab(t.type);
    world.Steps(3);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
    EXPECT_EQ(ShownNames(w), t.names);
    TaskUI* cell = CellOf(w, t.type == TaskType::branch ? 2 : 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->mGoMain->activeSelf(), t.main);
    EXPECT_EQ(cell->mGoBranch->activeSelf(), t.branch);
    for (const auto& button : w->mListTabBtn) {
      const bool current = button->gameObject()->name() == engine::EnumName(t.type);
      EXPECT_EQ(button->selectSpr->gameObject()->activeSelf(), current);
      EXPECT_EQ(button->normalSpr->gameObject()->activeSelf(), !current);
    }
    EXPECT_TRUE(w->transform()->Find(engine::EnumName(t.type))->gameObject()->activeSelf());
  }
  // A finished daily task's condition is green.
  EXPECT_EQ(w->mLabCondition->text(), "[00ff00]Beat them 3/3[-]");

  // A tab without tasks shows the empty panel.
  Dispatch("sTaskFinish 62");
  EXPECT_FALSE(w->mGoContent->activeSelf());
  EXPECT_TRUE(w->mGoEmpty->activeSelf());
}

TEST_F(TaskWindowTest, TheDetailsAreLaidOutTopDownFromTheMeasuredHeights) {
  Dispatch("sTaskQuery 60,1,0|63,4,1");
  TaskWindow* w = OpenLog();
  Dispatch("sTaskQuery 60,1,0|63,4,1");
  world.Steps(3);
  auto layout = [&](bool tips) {
    int y = static_cast<int>(Y(w->mLabDesTitle.get())) - w->mSprDesBk->height() / 2;
    EXPECT_EQ(Y(w->mLabDes.get()), y);
    y -= w->mLabDes->height();
    EXPECT_EQ(w->mLabTips->gameObject()->activeSelf(), tips);
    if (tips) {
      EXPECT_EQ(Y(w->mLabTips.get()), y);
      y -= w->mLabTips->height();
    }
    y -= TaskWindow::kConditionGap;
    const int bk = w->mSprConditionBk->height();
    EXPECT_EQ(Y(w->mLabConditionTitle.get()), y - bk / 2);
    y -= bk;
    EXPECT_EQ(Y(w->mLabCondition.get()), y);
    EXPECT_FLOAT_EQ(Y(w->mLabAwardTitle.get()),
                    static_cast<float>(y - w->mLabCondition->height()) -
                        (w->mLabAwardTitle->height() + w->mGrid->cellHeight) * 0.5f);
  };
  // The long description wraps: its measured height is several lines.
  ASSERT_EQ(w->nowTaskInfo()->configID(), 1);
  EXPECT_GT(w->mLabDes->height(), 2 * w->mLabDes->fontSize());
  EXPECT_EQ(w->mLabTips->text(), "Ask the guard first.");
  layout(true);
  // Gold and experience of the reward, at nine tenths.
  ASSERT_EQ(w->rewardCells().size(), 2u);
  EXPECT_FLOAT_EQ(w->rewardCells()[0]->transform()->localScale().x, TaskWindow::kRewardScale);

  // Without a hint the condition block starts ten below the description.
  const float tipsAt = Y(w->mLabConditionTitle.get());
  w->OnClickChooseType(CellOf(w, 4)->nowTaskInfo());
  EXPECT_EQ(w->mLabDes->text(), "Short description 4");
  layout(false);
  EXPECT_GT(Y(w->mLabConditionTitle.get()), tipsAt);
}

TEST_F(TaskWindowTest, ProgressKeepsTheSelectionAndRepeatedChoicesChangeNothing) {
  Dispatch("sTaskQuery 60,1,0|63,4,1");
  TaskWindow* w = OpenLog();
  Dispatch("sTaskQuery 60,1,0|63,4,1");
  world.Steps(3);
  TaskUI* fourth = CellOf(w, 4);
  ASSERT_NE(fourth, nullptr);
  TakeSounds();
  fourth->OnClickChallenge();
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
  EXPECT_EQ(w->nowTaskInfo()->id, 63);
  EXPECT_TRUE(fourth->mGoSelect->activeSelf());
  EXPECT_FALSE(CellOf(w, 1)->mGoSelect->activeSelf());
  Dispatch("sTaskCount 63 2");
  EXPECT_EQ(w->nowTaskInfo()->id, 63);
  EXPECT_EQ(w->mLabCondition->text(), "Beat them 2/3");
  Dispatch("sTask 64,4,0");  // a row already held adds nothing
  EXPECT_EQ(w->nowTaskInfo()->id, 63);

  // The selected task again, or the current tab again: nothing but the tab's sound.
  const std::string des = w->mLabDes->text();
  w->OnClickChooseType(w->nowTaskInfo().get());
  w->OnClickTab(TaskType::normal);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"page"});
  EXPECT_EQ(w->nowTaskInfo()->id, 63);
  EXPECT_EQ(w->mLabDes->text(), des);

  // The selection and the tab survive closing and reopening.
  w->OnClickClose();
  EXPECT_FALSE(w->hasOpen());
  OpenLog();
  EXPECT_EQ(w->nowTaskInfo()->id, 63);
}

TEST_F(TaskWindowTest, AnUnansweredQueryEndsTheWaitWithANotice) {
  OpenLog();
  auto* cover = ui()->FindWindow<WaitForLoadingWindow>();
  ASSERT_TRUE(cover && cover->hasOpen());
  Run(WaitForLoadingWindow::kAnswerWait - 1);
  EXPECT_TRUE(cover->hasOpen());
  EXPECT_TRUE(notices.shown.empty());
  Run(2);
  EXPECT_FALSE(cover->hasOpen());
  EXPECT_EQ(notices.ids(), std::vector<std::int32_t>{WaitForLoadingWindow::kNoAnswerNotice});
}

class NewbieTaskWindowTest : public TaskWindowTest {
 protected:
  NewbieTaskWindowTest() {
    NewbieTaskData first, second;
    first.id = 1;
    first.nameLid = 1501;
    first.desLid = 1601;
    first.reward = 1;
    second.id = 2;
    second.nameLid = 1502;
    second.desLid = 1602;
    Load<NewbieTaskTable>({first, second});
    texts.texts[1501] = "Walk to the smith";
    texts.texts[1502] = "Open your bag";
  }
};

TEST_F(NewbieTaskWindowTest, TheStepFollowsTheTeamAndTheWindowClosesWithTheChain) {
  // The task window's button shows only while a step is active, and opens the newbie window.
  TaskWindow* tasks = OpenLog();
  EXPECT_FALSE(tasks->mGoNewbie->activeSelf());
  Team().set_newbieTask(1);
  Dispatch("sTaskQuery 0");
  EXPECT_TRUE(tasks->mGoNewbie->activeSelf());
  tasks->OnClickNewbie();
  world.Step();
  auto* w = ui()->FindWindow<NewbieTaskWindow>();
  ASSERT_TRUE(w && w->hasOpen());
  EXPECT_EQ(w->mLabName->text(), "Walk to the smith");
  EXPECT_EQ(w->awardCells().size(), 2u);

  // The award area is grey, and a press sends nothing, until the award can be claimed.
  auto* claim = w->mGoAward->GetComponent<ButtonWidget>();
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->isGray);
  w->OnClickAward();
  Team().set_newbieTaskAward(1);
  EXPECT_FALSE(claim->isGray);
  w->OnClickAward();
  EXPECT_EQ(RequestsUpToAMarker(), (std::vector<std::string>{"cTaskQuery", "cNewBieTaskReward"}));

  Team().set_newbieTask(2);
  EXPECT_EQ(w->mLabName->text(), "Open your bag");
  Team().set_newbieTask(0);
  EXPECT_FALSE(w->hasOpen());
  // Opened while no step is active, it closes at once.
  ui()->OpenWindow<NewbieTaskWindow>();
  world.Step();
  EXPECT_FALSE(w->hasOpen());
}

}  // namespace
}  // namespace varnos::testing
