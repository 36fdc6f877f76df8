/*
 * Reads and writes one player's quest rows in SQLite, with the user id in each row statement, so
 * another player's row never matches. The unique keys in Schema carry much of the logic: an insert
 * that meets an existing row either ignores it or overwrites its values, and sqlite3_changes tells
 * where a row was really touched. State rolls the day-bound values to the given day and stores
 * them through SetState, so callers go through it before using them.
 */
#include "tools/localserver/QuestTables.h"

#include <sqlite3.h>

#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {

QuestTables::QuestTables(PlayerTables& t) : db_(t.handle()), userId_(t.userId()) {}

// AUTOINCREMENT keeps the id of a removed task from being issued again, so a late request with an
// old id finds nothing instead of a newer task.
const char* QuestTables::Schema() {
  return "CREATE TABLE IF NOT EXISTS quest_tasks ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, "
         "config_id INTEGER NOT NULL, count INTEGER NOT NULL, UNIQUE (user_id, config_id));"
         "CREATE TABLE IF NOT EXISTS quest_handed ("
         "user_id INTEGER NOT NULL, config_id INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, config_id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS game_events ("
         "user_id INTEGER NOT NULL, event_id INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, event_id)) WITHOUT ROWID;"
         "CREATE TABLE IF NOT EXISTS quest_state ("
         "user_id INTEGER PRIMARY KEY, sign_day INTEGER NOT NULL, sign_award INTEGER NOT NULL, "
         "sign_date INTEGER NOT NULL, newbie_task INTEGER NOT NULL, "
         "newbie_award INTEGER NOT NULL, daily_count INTEGER NOT NULL, "
         "daily_date INTEGER NOT NULL);"
         "CREATE TABLE IF NOT EXISTS started_games ("
         "user_id INTEGER NOT NULL, kind INTEGER NOT NULL, npc_id INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, kind));";
}

namespace {

// Columns are read by position, so each SELECT passed here must list id, config_id and count in
// that order.
HeldTask TaskOf(const SqlStatement& s) { return HeldTask{s.Int(0), s.Int32(1), s.Int32(2)}; }

}  // namespace

std::vector<HeldTask> QuestTables::Tasks() {
  SqlStatement s(db_,
                 "SELECT id, config_id, count FROM quest_tasks WHERE user_id = ?1 ORDER BY id;");
  s.Bind(1, userId_);
  std::vector<HeldTask> out;
  while (s.Step() == SQLITE_ROW) out.push_back(TaskOf(s));
  return out;
}

std::optional<HeldTask> QuestTables::TaskOfRow(std::int32_t configId) {
  SqlStatement s(db_,
                 "SELECT id, config_id, count FROM quest_tasks WHERE user_id = ?1 AND "
                 "config_id = ?2;");
  s.Bind(1, userId_).Bind(2, configId);
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return TaskOf(s);
}

std::optional<HeldTask> QuestTables::Task(std::int64_t id) {
  SqlStatement s(db_,
                 "SELECT id, config_id, count FROM quest_tasks WHERE user_id = ?1 AND id = ?2;");
  s.Bind(1, userId_).Bind(2, id);
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return TaskOf(s);
}

std::int64_t QuestTables::AddTask(std::int32_t configId, std::int32_t count) {
  SqlStatement s(
      db_, "INSERT OR IGNORE INTO quest_tasks (user_id, config_id, count) VALUES (?1, ?2, ?3);");
  // OR IGNORE also succeeds when the row is held already, and sqlite3_last_insert_rowid would then
  // return the id of some earlier insert. The change count tells the two cases apart; read it
  // before any other write on this connection.
  if (!s.Bind(1, userId_).Bind(2, configId).Bind(3, count).Done() || sqlite3_changes(db_) != 1)
    return 0;
  return sqlite3_last_insert_rowid(db_);
}

bool QuestTables::SetTaskCount(std::int64_t id, std::int32_t count) {
  SqlStatement s(db_, "UPDATE quest_tasks SET count = ?1 WHERE user_id = ?2 AND id = ?3;");
  // SQLite counts a matched row as changed even when the new count equals the old, so false means
  // a failed write or an id this player does not hold.
  return s.Bind(1, count).Bind(2, userId_).Bind(3, id).Done() && sqlite3_changes(db_) == 1;
}

bool QuestTables::RemoveTask(std::int64_t id) {
  SqlStatement s(db_, "DELETE FROM quest_tasks WHERE user_id = ?1 AND id = ?2;");
  return s.Bind(1, userId_).Bind(2, id).Done() && sqlite3_changes(db_) == 1;
}

bool QuestTables::Handed(std::int32_t configId) {
  SqlStatement s(db_, "SELECT 1 FROM quest_handed WHERE user_id = ?1 AND config_id = ?2;");
  s.Bind(1, userId_).Bind(2, configId);
  return s.Step() == SQLITE_ROW;
}

// Returns true for a row marked earlier too, since the ignored insert is no error; FinishEvent
// returns true only when the event is new.
bool QuestTables::MarkHanded(std::int32_t configId) {
  SqlStatement s(db_, "INSERT OR IGNORE INTO quest_handed (user_id, config_id) VALUES (?1, ?2);");
  return s.Bind(1, userId_).Bind(2, configId).Done();
}

std::vector<std::int32_t> QuestTables::Events() {
  SqlStatement s(db_, "SELECT event_id FROM game_events WHERE user_id = ?1 ORDER BY event_id;");
  s.Bind(1, userId_);
  std::vector<std::int32_t> out;
  while (s.Step() == SQLITE_ROW) out.push_back(s.Int32(0));
  return out;
}

bool QuestTables::EventFinished(std::int32_t id) {
  SqlStatement s(db_, "SELECT 1 FROM game_events WHERE user_id = ?1 AND event_id = ?2;");
  s.Bind(1, userId_).Bind(2, id);
  return s.Step() == SQLITE_ROW;
}

bool QuestTables::FinishEvent(std::int32_t id) {
  SqlStatement s(db_, "INSERT OR IGNORE INTO game_events (user_id, event_id) VALUES (?1, ?2);");
  return s.Bind(1, userId_).Bind(2, id).Done() && sqlite3_changes(db_) == 1;
}

std::optional<QuestState> QuestTables::State(std::int64_t today) {
  QuestState st;
  SqlStatement read(db_,
                    "SELECT sign_day, sign_award, sign_date, newbie_task, newbie_award, "
                    "daily_count, daily_date FROM quest_state WHERE user_id = ?1;");
  read.Bind(1, userId_);
  if (read.Step() == SQLITE_ROW) {
    // The values fill QuestState in declaration order, so the SELECT list, this list and the
    // struct must change together.
    st = QuestState{read.Int32(0), read.Int32(1), read.Int(2), read.Int32(3),
                    read.Int32(4), read.Int32(5), read.Int(6)};
  } else {
    // Without a row both dates start at today, so neither rollover below runs and the struct's
    // defaults, such as newbieTask 1, are stored.
    st.signDate = today;
    st.dailyDate = today;
  }
  // With signDay 2, signAward 1 and signDate 100, a call for day 103 gives signDay 3, signAward 0
  // and signDate 103: the gap adds one day, not three. Without a claim signDay stays 2. A second
  // call for 103 changes nothing, as the date has moved on.
  if (st.signDate != today) {
    if (st.signAward > 0) ++st.signDay;
    st.signAward = 0;
    st.signDate = today;
  }
  if (st.dailyDate != today) {
    st.dailyCount = 0;
    st.dailyDate = today;
  }
  // Written even when nothing rolled over; this also creates the row on first use.
  if (!SetState(st)) return std::nullopt;
  return st;
}

bool QuestTables::SetState(const QuestState& st) {
  // The numbered parameters serve both the insert and the update, so each value is bound once.
  // Every column is overwritten: change a state obtained from State, or the other fields are lost.
  SqlStatement s(db_,
                 "INSERT INTO quest_state (user_id, sign_day, sign_award, sign_date, newbie_task, "
                 "newbie_award, daily_count, daily_date) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                 "ON CONFLICT (user_id) DO UPDATE SET sign_day = ?2, sign_award = ?3, "
                 "sign_date = ?4, newbie_task = ?5, newbie_award = ?6, daily_count = ?7, "
                 "daily_date = ?8;");
  return s.Bind(1, userId_)
      .Bind(2, st.signDay)
      .Bind(3, st.signAward)
      .Bind(4, st.signDate)
      .Bind(5, st.newbieTask)
      .Bind(6, st.newbieAward)
      .Bind(7, st.dailyCount)
      .Bind(8, st.dailyDate)
      .Done();
}

bool QuestTables::StartGame(std::int32_t kind, std::int32_t npcId) {
  SqlStatement s(db_,
                 "INSERT INTO started_games (user_id, kind, npc_id) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (user_id, kind) DO UPDATE SET npc_id = ?3;");
  return s.Bind(1, userId_).Bind(2, kind).Bind(3, npcId).Done();
}

std::optional<std::int32_t> QuestTables::StartedGame(std::int32_t kind) {
  SqlStatement s(db_, "SELECT npc_id FROM started_games WHERE user_id = ?1 AND kind = ?2;");
  s.Bind(1, userId_).Bind(2, kind);
  if (s.Step() != SQLITE_ROW) return std::nullopt;
  return s.Int32(0);
}

// True only when a contest of that kind was waiting, so a second settlement of the same start
// returns false.
bool QuestTables::SettleGame(std::int32_t kind) {
  SqlStatement s(db_, "DELETE FROM started_games WHERE user_id = ?1 AND kind = ?2;");
  return s.Bind(1, userId_).Bind(2, kind).Done() && sqlite3_changes(db_) == 1;
}

std::string QuestTables::Name() {
  SqlStatement s(db_, "SELECT name FROM players WHERE user_id = ?1;");
  s.Bind(1, userId_);
  const std::string name = s.Step() == SQLITE_ROW ? s.Text(0) : std::string();
  // "0" is the wire's empty text: a team created without a name.
  return name == "0" ? std::string() : name;
}

bool QuestTables::SetName(std::string_view name) {
  SqlStatement s(db_, "UPDATE players SET name = ?1 WHERE user_id = ?2;");
  return s.Bind(1, name).Bind(2, userId_).Done() && sqlite3_changes(db_) == 1;
}

}  // namespace varnos::localserver
