/*
 * Feeds a TeamManager with task messages in the form the server sends them and checks the records,
 * the markers over NPCs and the requests that follow. The fixture files three task rows, makes the
 * team and then records marker reports and list refreshes. Later tests do the same for brave
 * tasks, recipes, hang-ups, mercenaries and recharge awards, reading results back through the
 * team's queries and events.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

using Marker = std::pair<std::int32_t, TaskChoiceType>;

class TeamTasksTest : public TeamTest {
 protected:
  void SetUp() override {
    // The rows cover three shapes: row 1 is accepted at NPC 10, handed in at NPC 11 and needs a
    // count of 3; row 2 is a daily task between NPCs 20 and 21; row 3 uses NPC 30 for both ends.
    TaskData normal, daily, same;
    normal.id = 1;
    normal.AcceptNpc = 10;
    normal.Npc = 11;
    normal.conditionCount = 3;
    daily.id = 2;
    daily.Type = static_cast<int>(TaskType::daily);
    daily.AcceptNpc = 20;
    daily.Npc = 21;
    daily.conditionCount = 1;
    same.id = 3;
    same.AcceptNpc = 30;
    same.Npc = 30;
    same.conditionCount = 1;
    Load<TaskTable>({normal, daily, same});
    NewTeam();
    team->actionTaskShowNpc.Add(
        [this](std::int32_t npc, TaskChoiceType m) { shown.emplace_back(npc, m); });
    team->actionTaskRefresh.Add([this] { ++refreshes; });
  }
  std::vector<Marker> shown;
  int refreshes = 0;
};

TEST_F(TeamTasksTest, TheListSetsMarkersAndAnEmptyListKeepsThem) {
  // The three numbers are the task's id, its row and its progress. Task 100 has 3 of 3 and can be
  // submitted, task 101 has 0 of 1 and cannot.
  team->UpdateTask({MsgTask{100, 1, 3}, MsgTask{101, 2, 0}, MsgTask{102, 404, 0}});
  EXPECT_EQ(team->taskInfos().size(), 2u);  // the row-less task is left out
  EXPECT_EQ(team->GetInitNpcShowTask(10), TaskChoiceType::canSubmit);
  EXPECT_EQ(team->GetInitNpcShowTask(21), TaskChoiceType::cantSubmit);
  // A whole list sets its markers without reporting them one by one.
  EXPECT_TRUE(shown.empty());
  // Reset so that the count covers the empty update alone, which drops the records and refreshes
  // once.
  refreshes = 0;
  team->UpdateTask(std::vector<MsgTask>{});
  EXPECT_TRUE(team->taskInfos().empty());
  EXPECT_EQ(team->GetInitNpcShowTask(10), TaskChoiceType::canSubmit);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(TeamTasksTest, ADuplicateAddKeepsTheOldRecordButMarksFromTheNewOne) {
  team->AddTask(MsgTask{100, 1, 0});
  // Task 200 names row 1 again, so it counts as a duplicate although its id is new. Record 100
  // stays with progress 0, while the markers follow the new message's 3 of 3.
  team->AddTask(MsgTask{200, 1, 3});
  ASSERT_EQ(team->taskInfos().size(), 1u);
  EXPECT_EQ(team->taskInfos()[0]->id, 100);
  EXPECT_EQ(team->GetInitNpcShowTask(11), TaskChoiceType::canSubmit);
  EXPECT_EQ(shown.back(), Marker(10, TaskChoiceType::canSubmit));
  // This overload takes a task id and its new progress; reaching the row's count of 3 finishes the
  // kept record.
  team->UpdateTask(100, 3);
  EXPECT_TRUE(team->taskInfos()[0]->isFinish());
}

// Deleting a task clears its hand-in NPC first, then treats the accepting NPC by task type. A
// normal task clears that one too and sends a request for it. A daily task sends none: with 4
// done, below the fixture's maximum of 5, NPC 20 offers the task again, and with 5 done it shows
// nothing. One NPC for both ends is handled once, not twice.
TEST_F(TeamTasksTest, DelTask) {
  struct Case {
    const char* name;
    std::int32_t row;
    std::int32_t dailyDone;
    std::vector<std::string> lines;
    std::vector<Marker> shown;
    TaskChoiceType acceptAfter;
  };
  const std::vector<Case> cases = {
      {"normal",
       1,
       0,
       {"cTaskShowNpc 11", "cTaskShowNpc 10"},
       {{11, TaskChoiceType::none}, {10, TaskChoiceType::none}},
       TaskChoiceType::none},
      {"daily under the limit",
       2,
       4,
       {"cTaskShowNpc 21"},
       {{21, TaskChoiceType::none}, {20, TaskChoiceType::canAccept}},
       TaskChoiceType::canAccept},
      {"daily at the limit",
       2,
       5,
       {"cTaskShowNpc 21"},
       {{21, TaskChoiceType::none}, {20, TaskChoiceType::none}},
       TaskChoiceType::none},
      {"one NPC for both",
       3,
       0,
       {"cTaskShowNpc 30"},
       {{30, TaskChoiceType::none}},
       TaskChoiceType::none},
  };
  for (const Case& c : cases) {
    NewTeam();
    // The recorder from SetUp stayed with the replaced team, so a new one is attached for every
    // case.
    team->actionTaskShowNpc.Add(
        [this](std::int32_t npc, TaskChoiceType m) { shown.emplace_back(npc, m); });
    team->set_dailyTaskCount(c.dailyDone);
    team->UpdateTask({MsgTask{7, c.row, 0}});
    // Drops whatever the setup calls sent or reported, leaving the effects of DelTask alone to
    // compare.
    requests.lines.clear();
    shown.clear();
    team->DelTask(7);
    EXPECT_EQ(requests.lines, c.lines) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
    std::int32_t accept = c.row == 1 ? 10 : c.row == 2 ? 20 : 30;
    EXPECT_EQ(team->GetInitNpcShowTask(accept), c.acceptAfter) << c.name;
  }
  refreshes = 0;
  shown.clear();
  // The refresh counter is attached again too, since the team is now the one from the last case.
  team->actionTaskRefresh.Add([this] { ++refreshes; });
  // An id the team does not hold changes no marker but still refreshes the list.
  team->DelTask(999);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(shown.empty());
}

TEST_F(TeamTasksTest, MarkersFromTheServer) {
  team->AddTaskShowNpc(5);
  team->AddTaskShowNpc(5);
  EXPECT_EQ(shown, (std::vector<Marker>{{5, TaskChoiceType::canAccept}}));
  team->SetTaskShowNpc(5, TaskChoiceType::finished);  // only cantSubmit markers change
  EXPECT_EQ(team->GetInitNpcShowTask(5), TaskChoiceType::canAccept);
  // The two SetTaskShowNpc calls add one report between them, which brings the total to 2.
  team->SetTaskShowNpc(6, TaskChoiceType::finished);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TeamTasksTest, BraveTaskFiltersAndOrders) {
  std::vector<BraveTaskData> rows;
  // Ids and qualities are out of order on purpose of the sort: two rows share quality 5, so the id
  // has to decide between them.
  for (auto [id, quality] : {std::pair{9, 5}, {4, 5}, {2, 2}}) {
    BraveTaskData row;
    row.id = id;
    row.quality = quality;
    row.finishTime = 100;
    rows.push_back(row);
  }
  Load<BraveTaskTable>(rows);
  // The second number is the row, and row 77 does not exist.
  team->UpdateBraveTask({{1, 2, "a", 0}, {2, 9, "b", 0}, {3, 4, "c", 0}, {4, 77, "d", 0}});
  auto ids = [](const std::vector<MsgBraveTask>& list) {
    std::vector<std::int64_t> out;
    for (const auto& t : list) out.push_back(t.id);
    return out;
  };
  // Higher quality comes first, then the lower row id: task 3 (row 4) precedes task 2 (row 9),
  // task 1 follows with quality 2, and task 4 without a row goes last. The high and low filters
  // leave task 4 out.
  EXPECT_EQ(ids(team->GetMsgBraveTaskList(BraveTaskPubBtnType::all)),
            (std::vector<std::int64_t>{3, 2, 1, 4}));
  EXPECT_EQ(ids(team->GetMsgBraveTaskList(BraveTaskPubBtnType::high)),
            (std::vector<std::int64_t>{3, 2}));
  EXPECT_EQ(ids(team->GetMsgBraveTaskList(BraveTaskPubBtnType::low)), std::vector<std::int64_t>{1});

  team->UpdateMyBraveTask({{10, 9, true, 0, 0, 0, ""}, {11, 2, false, 0, 0, 0, ""}});
  auto mine = team->GetMyBraveTaskInfos(BraveMyTaskBtnType::all);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(mine[0]->id, 11);  // not waiting first, whatever the quality
  EXPECT_EQ(team->GetMyBraveTaskInfos(BraveMyTaskBtnType::wait)[0]->id, 10);
  EXPECT_EQ(mine[1]->cd(), 0);  // its waiting time passed long ago
}

TEST_F(TeamTasksTest, RecipesHangUpsMercenariesAndRechargeAwards) {
  CombinData recipe;
  recipe.id = 8;
  Load<CombinTable>({recipe});
  // For a recipe the team has not learned, the query builds a new record on each call, so the two
  // pointers differ and the recipe still counts as not owned.
  auto a = team->GetCombinInfo(8), b = team->GetCombinInfo(8);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->level, 1);
  EXPECT_EQ(a->up, 1);
  EXPECT_FALSE(team->HasGetCombin(8));
  // Kept as it is: the update lands on a fresh record that is not kept, and is reported.
  int reported = 0;
  team->actionCombinAttributeChange.Add(
      [&](CombinInfo* c, CombinAttribute) { reported += c->makeLevel; });
  team->UpdateFormulaAttr(8, CombinAttribute::make_level, 4);
  EXPECT_EQ(reported, 4);
  EXPECT_EQ(team->GetCombinInfo(8)->makeLevel, 0);

  // The 0 in the list is skipped, which leaves two running hang-ups, 12 and 7.
  team->UpdateHangUpAck({12, 0, 7});
  EXPECT_EQ(team->nowHangUpCount(), 2);
  EXPECT_TRUE(team->IsNowHangUp(7));

  Load<PartnerTable>({Partner(3, 0)});
  auto p = team->AddPartner(Msg(30, 3));
  team->InitMercenary(1);
  int refreshed = 0;
  team->actionMercenaryRefresh.Add([&](MercenaryInfo*) { ++refreshed; });
  // Partner 30 is the team's sole partner, so once it serves as a mercenary the free list is
  // empty.
  team->AddMercenaryPartner(1, 2, p);
  EXPECT_TRUE(team->GetFreeMercenary().empty());
  team->DelMercenaryPartner(1, 2);
  team->DelMercenaryPartner(1, 2);  // an empty slot still refreshes
  // One refresh from the add and one from each of the two deletes.
  EXPECT_EQ(refreshed, 3);
  EXPECT_EQ(team->GetFreeMercenary().size(), 1u);
  // The text names partner 30, and the lookup must give the very record the team already holds,
  // not a copy.
  team->UpdateMercenary(MsgMercenary{1, 1, 60, 0, "2,30"});
  EXPECT_EQ(team->GetMercenary(1)->GetPartner(30), p);

  int awards = 0;
  team->actionRechargeAwardUpdate.Add([&] { ++awards; });
  EXPECT_TRUE(team->AddRechargeAward(3));
  // A repeated award returns false and raises no second event.
  EXPECT_FALSE(team->AddRechargeAward(3));
  EXPECT_EQ(awards, 1);
}

}  // namespace
}  // namespace varnos::testing
