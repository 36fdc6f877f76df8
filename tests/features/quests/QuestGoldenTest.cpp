// The task window and the newbie task window drawn by the SDL back end over state the test sets
// up, compared with their goldens (VARNOS_UPDATE_GOLDENS=1 rewrites them). Skipped where no
// display can be had.
#include "data/tables/QuestRows.h"
#include "data/tables/RewardRows.h"
#include "features/quests/NewbieTaskWindow.h"
#include "features/quests/TaskWindow.h"
#include "tests/features/quests/FeatureGoldenFixture.h"
#include "ui/window/UIManager.h"

namespace varnos::testing {
namespace {

class QuestGoldenTest : public FeatureGoldenFixture {
 protected:
  void SetUp() override {
    FeatureGoldenFixture::SetUp();
    if (IsSkipped()) return;
    Load<BagItemTable>({Item(2001, "icon_potion_hp", 1), Item(3001, "icon_iron", 2)});
    RewardItemData items;
    items.id = 1;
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
  Load<TaskTable>(
      {task(1, TaskType::normal, 400), task(2, TaskType::normal, 0), task(3, TaskType::branch, 0)});
  texts.texts[101] = "Ore for the smith";
  texts.texts[102] = "The road to the dungeon";
  texts.texts[201] =
      "The smith needs iron ore to mend the town's gate before the night comes. Bring him what "
      "the mine gives.";
  texts.texts[301] = "Collect iron ore {countstr}";
  texts.texts[400] = "The mine lies south of the town.";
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
  Team().set_newbieTask(1);
  Team().set_newbieTaskAward(1);
  UIManager::Instance()->OpenWindow<NewbieTaskWindow>();
  Shows("newbie_task_window");
}

}  // namespace
}  // namespace varnos::testing
