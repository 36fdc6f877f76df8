#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace varnos::localserver {

class PlayerTables;

// One task a player holds: its instance id (issued by the database), row and progress.
struct HeldTask {
  std::int64_t id = 0;
  std::int32_t configID = 0;
  std::int32_t count = 0;
};

// The day-bound and chain state of a player's quests: the sign-in week (days signed before
// today, today's claim and the day it was claimed), the current newbie step and whether its
// award can be claimed, and the daily tasks done on the day counted.
struct QuestState {
  std::int32_t signDay = 0;
  std::int32_t signAward = 0;
  std::int64_t signDate = 0;
  std::int32_t newbieTask = 1;
  std::int32_t newbieAward = 1;
  std::int32_t dailyCount = 0;
  std::int64_t dailyDate = 0;
};

// A player's tasks, game events and quest state, read and written inside the transaction that
// Database::Write opens (never on their own). Every value is bound as a parameter.
class QuestTables {
 public:
  explicit QuestTables(PlayerTables& t);

  static const char* Schema();

  std::vector<HeldTask> Tasks();
  std::optional<HeldTask> TaskOfRow(std::int32_t configId);
  std::optional<HeldTask> Task(std::int64_t id);
  // The new task's instance id; 0 when the row is held already or on an error.
  std::int64_t AddTask(std::int32_t configId, std::int32_t count);
  bool SetTaskCount(std::int64_t id, std::int32_t count);
  bool RemoveTask(std::int64_t id);
  // Tasks handed in for good (main and branch tasks are given once).
  bool Handed(std::int32_t configId);
  bool MarkHanded(std::int32_t configId);

  std::vector<std::int32_t> Events();
  bool EventFinished(std::int32_t id);
  bool FinishEvent(std::int32_t id);

  // The player's state as of `today` (days since 1970): a new day ends yesterday's claim (a
  // claimed day counts as signed) and the daily count. Nothing when the row cannot be had.
  std::optional<QuestState> State(std::int64_t today);
  bool SetState(const QuestState& s);
  // The contests the server started and whose result it still waits for, one per kind (the
  // option type of a mini-game, or kTalkContest): a new start replaces an unsettled one.
  static constexpr std::int32_t kTalkContest = 0;
  bool StartGame(std::int32_t kind, std::int32_t npcId);
  // The NPC of the unsettled contest of that kind, if any.
  std::optional<std::int32_t> StartedGame(std::int32_t kind);
  bool SettleGame(std::int32_t kind);
  // The team's name ("" for none) and its change.
  std::string Name();
  bool SetName(std::string_view name);

 private:
  sqlite3* db_;
  std::int64_t userId_;
};

}  // namespace varnos::localserver
