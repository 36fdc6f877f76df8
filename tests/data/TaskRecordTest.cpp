// A task record's progress by its condition type and the condition text it builds, read from a
// fixture team (its formation, game events and bag) and fixture rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/team/TaskInfo.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

// The tables are loaded before NewTeam(), and each call of Task() builds a record on a row of its
// own, so cases cannot change each other's rows.
class TaskRecordTest : public TeamTest {
 protected:
  static constexpr std::int32_t kOre = 3001;
  static constexpr std::int32_t kCondition = 900;

  void SetUp() override {
    BagItemData ore;
    ore.id = kOre;
    ore.nameLid = 501;
    // The name holds a colour tag on purpose: the condition text has to show it as plain
    // characters.
    texts.texts[501] = "Iron [ff0000]ore";
    Load<BagItemTable>({ore});
    GameEventData a, b;
    a.id = 5;
    b.id = 6;
    Load<GameEventTable>({a, b});
    // Each partner of the formation is worth 1000.
    *GameUtils::combatValueParam = {{PropertyType::MaxHp, 10000}};
    // 1000 hit points at weight 10000 are worth 1000 * 10000 / 10000 = 1000, so the two partners
    // make 2000 together.
    Load<PropertyTable>({Property(31, {{PropertyType::MaxHp, 1000}})});
    Load<PartnerTable>({Partner(1, 31), Partner(2, 31)});
    NewTeam();
  }

  // The target is kOre for all types, though only some of them read it. The server argument is the
  // progress that counts for types without a rule of their own.
  std::shared_ptr<TaskInfo> Task(std::int32_t type, std::int32_t count, std::string events = "",
                                 std::int32_t server = 0) {
    auto row = std::make_shared<TaskData>();
    row->id = 77;
    row->conditiontype = type;
    row->conditionTarget = kOre;
    row->conditionCount = count;
    row->conditionGameEvent = std::move(events);
    row->simpleDesLid = kCondition;
    return std::make_shared<TaskInfo>(100, row, server);
  }
};

TEST_F(TaskRecordTest, ProgressByConditionType) {
  team->AddPartner(Msg(501, 1, 1));
  team->AddPartner(Msg(502, 2, 1));
  // Adding partners does not put them into the formation list; without this rebuild the combat
  // value would not count them.
  team->UpdateFormation();
  // The type 11 cases rest on this number, so the test stops here if it is off.
  ASSERT_EQ(team->GetTeamCombatValue(), 2000);
  team->AddGameEvent(5, true);
  bag.counts[kOre] = 3;
  struct Case {
    const char* name;
    std::int32_t type;
    std::int32_t count;
    std::string events;
    std::int32_t server;
    std::int32_t now;
    bool finished;
  };
  // A task is finished once its progress reaches the count. Type 12 yields 1 when all listed
  // events are done and 0 otherwise; an empty list also yields 0, which still finishes a task
  // whose count is 0. Type 11 compares the whole combat value, 2000 of 2500, and type 1 reports
  // the count itself.
  const Case cases[] = {
      {"1: done once accepted", 1, 4, "", 0, 4, true},
      {"11: the formation's combat value", 11, 2500, "", 0, 2000, false},
      {"11: reached", 11, 2000, "", 0, 2000, true},
      {"12: one listed event unfinished", 12, 1, "5,6", 0, 0, false},
      {"12: entries that are no numbers are skipped", 12, 1, "5,x", 0, 1, true},
      {"12: no events, a count above 0", 12, 1, "", 0, 0, false},
      {"12: no events, a count of 0", 12, 0, "", 0, 0, true},
      {"13: the bag's count", 13, 5, "", 0, 3, false},
      {"other: the server's count", 2, 5, "", 5, 5, true},
      {"other: the server's count below", 2, 5, "", 4, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = Task(c.type, c.count, c.events, c.server);
    EXPECT_EQ(task->nowCount(), c.now);
    EXPECT_EQ(task->isFinish(), c.finished);
  }
  // Events and the bag are read live, without a task message.
  auto events = Task(12, 1, "5,6");
  auto collect = Task(13, 5);
  // The flag does not decide whether an event counts: 5 was added with true and 6 with false, and
  // both satisfy the task.
  team->AddGameEvent(6, false);
  bag.counts[kOre] = 5;
  EXPECT_EQ(events->nowCount(), 1);
  EXPECT_TRUE(collect->isFinish());
}

TEST_F(TaskRecordTest, TheConditionTextFillsItsPlaceholdersAndIsGreenOnceFinished) {
  struct Case {
    const char* text;
    std::int32_t bag;
    std::string shown;
  };
  // A zero-width space after the bracket stops the item's tag from acting as a colour. {countstr}
  // is progress over count and is not capped, so nine of five shows as 9/5. The green tags appear
  // from 5/5 on.
  const Case cases[] = {
      {"{itemname} {countstr}", 3, "Iron [\u200bff0000]ore 3/5"},
      {"{count} {nowcount} {monster}", 3, "5 3 monster"},
      {"{countstr}", 5, "[00ff00]5/5[-]"},
      {"{countstr}", 9, "[00ff00]9/5[-]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    texts.texts[kCondition] = c.text;
    bag.counts[kOre] = c.bag;
    EXPECT_EQ(Task(13, 5)->conditionDesStr(), c.shown);
  }
  EXPECT_EQ(Task(13, 5)->GetDataString(std::nullopt), std::nullopt);
}

TEST_F(TaskRecordTest, AMissingItemOrTipGivesEmptyTextsAndTheItemIsLoggedOnce) {
  auto row = std::make_shared<TaskData>();
  row->id = 78;
  row->conditiontype = 13;
  // SetUp() loads only the row of kOre, so this item cannot be found.
  row->conditionTarget = 4040;
  row->conditionCount = 1;
  row->Tips = 0;
  TaskInfo task(1, row, 0);
  EXPECT_EQ(task.GetDataString("itemname"), "");
  // The second request gives the same empty text but must not log again, which the count of 1
  // below confirms.
  EXPECT_EQ(task.GetDataString("itemname"), "");
  EXPECT_EQ(log.Count(engine::LogType::Error, "missing item id = 4040"), 1u);
  EXPECT_EQ(task.tipsStr(), "");
  // A server record of a row that does not exist makes no record.
  EXPECT_EQ(TaskInfo::NewTaskInfo(MsgTask{1, 404, 0}), nullptr);
}

}  // namespace
}  // namespace varnos::testing
