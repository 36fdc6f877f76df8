/*
 * Connects seven acknowledgement types to static handlers that pass their fields on to the team
 * state. Each handler fetches that state through Team and goes no further when it is null. Task
 * records are converted before the fetch, game-event ids one by one after it, so a bad task record
 * stops its whole line while a bad event id costs only itself.
 */
#include "net/messages/QuestMessages.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/base/Debuger.h"
#include "data/team/TeamManager.h"
#include "net/messages/GameEventAck.h"
#include "net/messages/LoadGameEventAck.h"
#include "net/messages/TaskAck.h"
#include "net/messages/TaskCountAck.h"
#include "net/messages/TaskFinishAck.h"
#include "net/messages/TaskQueryAck.h"
#include "net/messages/TaskShowNpcAck.h"
#include "net/transport/MsgManager.h"
#include "net/transport/MsgMgr.h"

namespace varnos {
namespace {

using namespace Message;

// The registrars are not used by name; constructing them ties each number to its message type and
// handler, so a new handler needs an entry here.
const MsgManager::Registrar kLoadGameEvent(
    19, &MsgManager::Install<LoadGameEventAck, &QuestMessages::OnLoadGameEventAck>);
const MsgManager::Registrar kGameEvent(
    20, &MsgManager::Install<GameEventAck, &QuestMessages::OnGameEventAck>);
const MsgManager::Registrar kTaskQuery(
    84, &MsgManager::Install<TaskQueryAck, &QuestMessages::OnTaskQueryAck>);
const MsgManager::Registrar kTask(85, &MsgManager::Install<TaskAck, &QuestMessages::OnTaskAck>);
const MsgManager::Registrar kTaskFinish(
    86, &MsgManager::Install<TaskFinishAck, &QuestMessages::OnTaskFinishAck>);
const MsgManager::Registrar kTaskCount(
    87, &MsgManager::Install<TaskCountAck, &QuestMessages::OnTaskCountAck>);
const MsgManager::Registrar kTaskShowNpc(
    88, &MsgManager::Install<TaskShowNpcAck, &QuestMessages::OnTaskShowNpcAck>);

// The team state exists from the connection on; a line before it changes nothing.
TeamManager* Team(const char* tag) {
  TeamManager* team = TeamManager::Instance();
  if (!team) Debuger::LogError(std::string(tag) + ": no team state yet, the line is skipped");
  return team;
}

}  // namespace

void QuestMessages::OnTaskQueryAck(TaskQueryAck& msg) {
  // Parsed whole first: a bad record fails the line before any task changes.
  std::vector<MsgTask> list = msg.GetMsgTaskList();
  if (TeamManager* team = Team("sTaskQuery")) team->UpdateTask(list);
}

void QuestMessages::OnTaskAck(TaskAck& msg) {
  // Parsed before the team check, so a malformed record throws even while there is no team state.
  MsgTask task = msg.GetMsgTask();
  if (TeamManager* team = Team("sTask")) team->AddTask(task);
}

void QuestMessages::OnTaskFinishAck(TaskFinishAck& msg) {
  if (TeamManager* team = Team("sTaskFinish")) team->DelTask(msg.task);
}

void QuestMessages::OnTaskCountAck(TaskCountAck& msg) {
  TeamManager* team = Team("sTaskCount");
  if (!team) return;
  bool held = false;
  // Entries can be null, so the pointer is tested before its id; an empty list leaves held false
  // and the count is ignored.
  for (const auto& task : team->taskInfos()) held = held || (task && task->id == msg.task);
  if (!held) {
    Debuger::LogWarning("sTaskCount for the task id = " + std::to_string(msg.task) +
                        " that the client does not hold; ignored");
    return;
  }
  team->UpdateTask(msg.task, msg.count);
}

void QuestMessages::OnTaskShowNpcAck(TaskShowNpcAck& msg) {
  if (TeamManager* team = Team("sTaskShowNpc")) team->AddTaskShowNpc(msg.config);
}

void QuestMessages::OnLoadGameEventAck(LoadGameEventAck& msg) {
  TeamManager* team = Team("sLoadGameEvent");
  if (!team || msg.info == "0") return;
  const std::string_view info = msg.info;
  // The loop also runs when start equals the size, giving an empty entry that is skipped. For
  // "12,,7" the entries are 12, an empty one and 7; start then becomes 6, past the size of 5, and
  // the loop ends.
  for (std::size_t start = 0; start <= info.size();) {
    std::size_t end = info.find(',', start);
    if (end == std::string_view::npos) end = info.size();
    const std::string_view entry = info.substr(start, end - start);
    start = end + 1;
    if (entry.empty()) continue;
    std::int32_t id = 0;
    auto [p, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id, 10);
    // from_chars stops at the first character it cannot use, so p must reach the end as well:
    // "12x" yields 12 but is refused.
    if (ec != std::errc() || p != entry.data() + entry.size()) {
      Debuger::LogError("sLoadGameEvent: an entry that is not a game-event id is skipped");
      continue;
    }
    // True marks ids from the login list; OnGameEventAck passes false for a single event.
    team->AddGameEvent(id, true);
  }
}

void QuestMessages::OnGameEventAck(GameEventAck& msg) {
  if (TeamManager* team = Team("sGameEvent")) team->AddGameEvent(msg.config, false);
}

}  // namespace varnos
