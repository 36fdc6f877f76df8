/*
 * Checks the text of the quest and player requests, then drives task and game-event lines from the
 * server through the dispatcher into a live team. The fixture loads two task rows and two event
 * rows, creates the team, and only then hooks its callbacks, which count task refreshes and
 * collect the ids of finished events. Each test dispatches lines and compares the team's task
 * list, those two records and the log. A refused line has to leave the list and the refresh count
 * as they were.
 */
#include "net/messages/QuestMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/DailyTaskAccepttReq.h"
#include "net/messages/NewBieTaskRewardReq.h"
#include "net/messages/NineHelpReq.h"
#include "net/messages/QiDaoReq.h"
#include "net/messages/RenameReq.h"
#include "net/messages/SignAwardReq.h"
#include "net/messages/TalkBurstReslutReq.h"
#include "net/messages/TaskQueryReq.h"
#include "net/messages/TaskSubmitReq.h"
#include "net/messages/XuYuanReq.h"
#include "net/transport/GameEventReq.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"
#include "tests/data/TeamTestSupport.h"

namespace varnos::testing {
namespace {

// The expected tags are the wire format itself, so a spelling such as cTalkBurstReslut has to stay
// as it is, whatever the class is called.
TEST(QuestReqTest, RequestsSerialiseInWireOrder) {
  Message::TalkBurstReslutReq result;
  result.npcid = 3;
  result.reslut = 1;
  Message::TaskSubmitReq submit;
  // One above 2^53, so an id that passed through a double would not come out whole.
  submit.task = 9007199254740993;
  // No field is set, so the 0 in the expected line is the default value.
  Message::DailyTaskAccepttReq accept;
  Message::GameEventReq event;
  event.eventID = 1002;
  Message::RenameReq rename;
  // The bytes outside ASCII must reach the line unchanged.
  rename.name = "Ayla\xe5\x8b\x87";
  const std::pair<std::string, std::string> cases[] = {
      {Message::QiDaoReq().Serialize(), "cQiDao"},
      {Message::XuYuanReq().Serialize(), "cXuYuan"},
      {Message::NineHelpReq().Serialize(), "cNineHelp"},
      {result.Serialize(), "cTalkBurstReslut 3 1"},
      {Message::TaskQueryReq().Serialize(), "cTaskQuery"},
      {submit.Serialize(), "cTaskSubmit 9007199254740993"},
      {accept.Serialize(), "cTaskAccept 0"},
      {Message::NewBieTaskRewardReq().Serialize(), "cNewBieTaskReward"},
      {event.Serialize(), "cGameEvent 1002"},
      {Message::SignAwardReq().Serialize(), "cSignAward"},
      {rename.Serialize(), "cRename Ayla\xe5\x8b\x87"},
  };
  for (const auto& [got, line] : cases) EXPECT_EQ(got, line);
}

TEST(QuestReqTest, ATextFieldThatWouldSplitTheLineIsRefused) {
  engine::testing::World world;
  LogCapture log;
  // A space separates fields and a line break ends a line, so "two words" would arrive as two
  // fields. Serialize returns an empty string instead, and a lone space is refused too.
  for (const char* name : {"two words", "line\nbreak", "carriage\rreturn", " "}) {
    SCOPED_TRACE(name);
    Message::RenameReq rename;
    rename.name = name;
    EXPECT_EQ(rename.Serialize(), "");
  }
  EXPECT_EQ(log.Count(engine::LogType::Error, "Serialize refused cRename"), 4u);
  // The error names the tag, never the field.
  EXPECT_EQ(log.Count(engine::LogType::Error, "words"), 0u);
}

// A live team state with the handlers registered; lines go straight to the dispatcher.
class QuestMessagesTest : public TeamTest {
 protected:
  void SetUp() override {
    TaskData first, second;
    first.id = 1;
    first.AcceptNpc = 10;
    first.Npc = 11;
    // Progress is measured against this count: task row 1 is finished at 3, row 2 at 1.
    first.conditionCount = 3;
    second.id = 2;
    second.AcceptNpc = 20;
    second.conditionCount = 1;
    Load<TaskTable>({first, second});
    GameEventData plain, story;
    plain.id = 5;
    story.id = 6;
    // Event 6 is the story event, event 5 the plain one.
    story.isStory = 1;
    Load<GameEventTable>({plain, story});
    NewTeam();
    team->actionTaskRefresh.Add([this] { ++refreshes; });
    team->actionEventInfoFinish.Add([this](GameEventInfo* e) { finished.push_back(e->eventID()); });
    MsgManager::Instance().InitMsg();
  }
  void Dispatch(const std::string& line) { Message::MsgMgr::Instance().ProcessMsg(line); }
  // Ids come in the order the team holds them, so the comparisons check order as well as content.
  std::vector<std::int64_t> Ids() const {
    std::vector<std::int64_t> ids;
    for (const auto& t : team->taskInfos()) ids.push_back(t->id);
    return ids;
  }
  int refreshes = 0;
  std::vector<std::int32_t> finished;
};

TEST_F(QuestMessagesTest, TheTaskListAndItsSingleChanges) {
  // A record is task id, table row and progress: task 100 follows row 1 at 0 of 3, task 101
  // follows row 2 at 1 of 1. The closing "|" adds no empty third record.
  Dispatch("sTaskQuery 100,1,0|101,2,1|");
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{100, 101}));
  EXPECT_EQ(team->GetInitNpcShowTask(11), TaskChoiceType::cantSubmit);
  // Progress 3 meets the conditionCount of row 1, which makes task 100 finished.
  Dispatch("sTaskCount 100 3");
  EXPECT_TRUE(team->taskInfos()[0]->isFinish());
  EXPECT_EQ(team->GetInitNpcShowTask(10), TaskChoiceType::canSubmit);
  Dispatch("sTaskFinish 101");
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{100}));
  Dispatch("sTask 102,2,0");
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{100, 102}));
  // No task row mentions NPC 40, so the canAccept below comes from this line alone.
  Dispatch("sTaskShowNpc 40");
  EXPECT_EQ(team->GetInitNpcShowTask(40), TaskChoiceType::canAccept);
  // Five lines have gone in by now, so the count is not simply one refresh for each line.
  EXPECT_EQ(refreshes, 4);
  // Here "0" stands for an empty list and clears the tasks, and it still raises a refresh.
  Dispatch("sTaskQuery 0");
  EXPECT_TRUE(team->taskInfos().empty());
  EXPECT_EQ(refreshes, 5);
}

TEST_F(QuestMessagesTest, BadTaskLinesChangeNothingAndSayWhy) {
  Dispatch("sTaskQuery 100,1,0");
  // The good line above raised a refresh; from zero, the final check covers just the refused
  // lines.
  refreshes = 0;
  // A record that does not parse fails its whole list; one short of its three numbers too.
  for (const char* line : {"sTaskQuery 200,1,0|201,x,0", "sTaskQuery 200,1", "sTask 7,,2"}) {
    SCOPED_TRACE(line);
    Dispatch(line);
    EXPECT_EQ(Ids(), std::vector<std::int64_t>{100});
  }
  // A progress line for a task the client does not hold is logged and changes nothing.
  Dispatch("sTaskCount 999 3");
  EXPECT_EQ(team->taskInfos()[0]->nowProcess, 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "task id = 999"), 1u);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(QuestMessagesTest, GameEventsFinishedBeforeTheLoginAndInPlay) {
  Dispatch("sLoadGameEvent 0");
  EXPECT_TRUE(team->GetFinishGameEvents().empty());
  // An entry that is not an id is logged and skipped; the rest are finished silently.
  Dispatch("sLoadGameEvent 5,seven,404");
  EXPECT_TRUE(team->HasFinishGameEvent(5));
  EXPECT_FALSE(team->GetGameEventInfo(5)->isNew);
  EXPECT_EQ(log.Count(engine::LogType::Error, "not a game-event id"), 1u);
  // Events finished before the login must not run the finish callback, or they would be announced
  // again at each login.
  EXPECT_TRUE(finished.empty());
  // The same kind of event arriving in play is marked new, runs the callback and plays its
  // voiceover. The voiceover list holds just 6, so loading event 5 played none.
  Dispatch("sGameEvent 6");
  EXPECT_TRUE(team->GetGameEventInfo(6)->isNew);
  EXPECT_EQ(finished, std::vector<std::int32_t>{6});
  EXPECT_EQ(notice.voiceovers, std::vector<std::int32_t>{6});
}

}  // namespace
}  // namespace varnos::testing
