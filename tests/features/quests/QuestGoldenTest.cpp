// The task window and the newbie task window drawn by the SDL back end over state the test sets
// up, compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no
// display can be had.
#include "core/GameTime.h"
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "features/quests/BraveTaskDialogs.h"
#include "features/quests/BraveTaskWindow.h"
#include "features/quests/NewbieTaskWindow.h"
#include "features/quests/TaskWindow.h"
#include "tests/features/quests/FeatureGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

// Shared rows for the quest goldens: reward row 1, which the task, newbie step and bounty rows
// below all name, and the item rows its items need. Each test adds its own table rows and texts,
// puts the team in a state, opens a window and hands the golden's name to Shows.
class QuestGoldenTest : public FeatureGoldenFixture {
 protected:
  void SetUp() override {
    FeatureGoldenFixture::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so each derived SetUp has
    // to ask again before it goes on.
    if (IsSkipped()) return;
    Load<BagItemTable>({Item(2001, "icon_potion_hp", 1), Item(3001, "icon_iron", 2)});
    RewardItemData items;
    items.id = 1;
    // Two of the items loaded above, 2001 and 3001, in the game's own list form; the reward below
    // reaches this row through itemIds "1".
    items.itemId = "2001,2;3001,5";
    Load<RewardItemTable>({items});
    RewardData reward;
    reward.id = 1;
    reward.gold = 100;
    reward.exp = 50;
    reward.itemIds = "1";
    Load<RewardTable>({reward});
  }
};

TEST_F(QuestGoldenTest, TheTaskWindowWithTheFirstMainTaskSelected) {
  // Text ids follow from the row id: task 1 takes its name from 101, its description from 201 and
  // its condition line from 301. A tips id of 0 means no hint.
  auto task = [](std::int32_t id, TaskType type, std::int32_t tips) {
    TaskData row;
    row.id = id;
    row.Type = static_cast<int>(type);
    row.nameLid = 100 + id;
    row.desLid = 200 + id;
    row.simpleDesLid = 300 + id;
    row.Tips = tips;
    row.reward = 1;
    row.conditiontype = 13;
    row.conditionTarget = 3001;
    row.conditionCount = 5;
    return row;
  };
  // Tasks 1 and 2 share the main tab, while task 3 is a branch task and belongs to another. Only
  // the selected task shows its details, so task 2 needs just its name, text 102.
  Load<TaskTable>(
      {task(1, TaskType::normal, 400), task(2, TaskType::normal, 0), task(3, TaskType::branch, 0)});
  texts.texts[101] = "Ore for the smith";
  texts.texts[102] = "The road to the dungeon";
  texts.texts[201] =
      "The smith needs iron ore to mend the town's gate before the night comes. Bring him what "
      "the mine gives.";
  texts.texts[301] = "Collect iron ore {countstr}";
  texts.texts[400] = "The mine lies south of the town.";
  // Each record is id, row and progress. With a progress of 0 and a conditionCount of 5,
  // {countstr} becomes 0/5. The team must hold the records before the window opens, because no
  // answer follows.
  Dispatch("sTaskQuery 10,1,0|11,2,0|12,3,0");
  UIManager::Instance()->OpenWindow<TaskWindow>();
  Shows("task_window");
}

TEST_F(QuestGoldenTest, TheNewbieTaskWindowWithItsAwardReady) {
  NewbieTaskData step;
  step.id = 1;
  step.nameLid = 500;
  step.desLid = 501;
  step.reward = 1;
  Load<NewbieTaskTable>({step});
  texts.texts[500] = "Talk to the smith";
  texts.texts[501] = "Walk up to the smith in the town and press the hand button.";
  // The step has to be active before the window opens, since the window closes at once when there
  // is none; the award flag then makes the claim button pressable.
  Team().set_newbieTask(1);
  Team().set_newbieTaskAward(1);
  UIManager::Instance()->OpenWindow<NewbieTaskWindow>();
  Shows("newbie_task_window");
}

// Two bounties of two qualities, their texts and the release items.
class BraveGoldenTest : public QuestGoldenTest {
 protected:
  // Seconds; the server clock below takes milliseconds, hence the factor of 1000.
  static constexpr std::int64_t kNow = 1'800'000'000;
  void SetUp() override {
    QuestGoldenTest::SetUp();
    if (IsSkipped()) return;
    auto row = [](std::int32_t id, std::int32_t quality, std::int32_t gold) {
      BraveTaskData r;
      r.id = id;
      r.nameLid = 600 + id;
      r.desLid = 610 + id;
      r.simpleDesLid = 620 + id;
      r.quality = quality;
      r.receiveGold = gold;
      r.finishAward = 1;
      r.releaseAward = 1;
      r.releaseTime = 3600;
      r.finishTime = 1800;
      r.conditionType = 4;
      r.conditionTarget = 3001;
      r.conditionCount = 3;
      return r;
    };
    // Row 1 has quality 2 and pays 100 gold, row 2 has quality 4 and pays 300, so the two differ
    // on the board.
    Load<BraveTaskTable>({row(1, 2, 100), row(2, 4, 300)});
    Load<BagItemTable>({Item(2001, "icon_potion_hp", 1), Item(3001, "icon_iron", 2),
                        Item(40114, "icon_scroll_town", 2), Item(40115, "icon_ticket", 4)});
    // The element type is spelled out because a range-for cannot deduce it from nested braces.
    for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
             {601, "Herbs for the healer"},
             {602, "The wolf of the hills"},
             {611, "Bring {count} {itemname} to the healer."},
             {612, "Bring {count} {itemname} from the hills."},
             {621, "Herbs {countstr}"},
             {622, "Pelts {countstr}"},
             {133, "Released {0}/{1}"},
             {134, "Taken {0}/{1}"},
             {135, "Take it"},
             {136, "Face it"},
             {137, "Ends in "},
             {138, "Waits "},
             {139, "Waiting for {0}"},
             {155, "{0} waiting"}})
      texts.texts[id] = text;
    GameParamData param;
    param.braveTaskWaitTime = 600;
    // The shared parameters are replaced as a whole, so everything but the wait time keeps its
    // default.
    GameParamData::Instance = std::make_shared<GameParamData>(param);
    GameTime::SetCurrentServerTime(kNow * 1000);
    Team().set_maxReleaseTaskCount(3);
    Team().set_maxAcceptTaskCount(3);
    // With both limits at 3, the counters have 1 of 3 released and 2 of 3 taken to show.
    Team().set_releaseTaskCount(1);
    Team().set_acceptTaskCount(2);
  }
};

TEST_F(BraveGoldenTest, TheBoardOfPublishedTasks) {
  UIManager::Instance()->OpenWindow<BraveTaskWindow>();
  // The board is filled by this message after the window is open. Its records name rows 1 and 2,
  // published by Ann and Bob.
  Dispatch("sBraveTaskQuery 0 11,1,Ann,0|12,2,Bob,2");
  Shows("brave_task_window");
}

TEST_F(BraveGoldenTest, TheDetailOfARareTask) {
  // The record comes in as the window's parameter, with the same values as Bob's on the board, so
  // no message is needed.
  UIManager::Instance()->OpenWindowByParamList<BraveTaskDetailWindow>(
      MyWindow::ParamList{MsgBraveTask{12, 2, "Bob", 2}});
  Shows("brave_task_detail_window");
}

TEST_F(BraveGoldenTest, TheReleaseDialogWithThePlainItemChosen) {
  // The bag gets item 40114 but not 40115, and gets it before the dialog opens.
  Dispatch("sLoadItem 1,40114,2,0,0,0");
  UIManager::Instance()->OpenWindow<BraveTaskReleaseWindow>();
  Shows("brave_task_release_window");
}

TEST_F(BraveGoldenTest, TheReleaseSuccessWithItsTimeOnTheBoard) {
  // Opened by the answer, as the game's window manager (made at start) opens it.
  ASSERT_NE(UIManager::Instance(), nullptr);
  // The time stamp lies 600 seconds before the clock set in SetUp, so it moves with kNow and the
  // two never drift apart.
  Dispatch("sReleaseTask 2 " + std::to_string(kNow - 600));
  Shows("brave_task_release_success_window");
}

}  // namespace
}  // namespace varnos::testing
