// The brave-task board and the brave tasks a player took.
#include <sqlite3.h>

#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

PlayerTables::BraveEntry ReadEntry(const SqlStatement& s) {
  PlayerTables::BraveEntry e;
  e.id = s.Int(0);
  e.config = static_cast<std::int32_t>(s.Int(1));
  e.releaser = s.Int(2);
  e.releaserName = s.Text(3);
  e.created = s.Int(4);
  return e;
}

PlayerTables::HeldBrave ReadHeld(const SqlStatement& s) {
  PlayerTables::HeldBrave h;
  h.id = s.Int(0);
  h.config = static_cast<std::int32_t>(s.Int(1));
  h.releaserName = s.Text(2);
  h.created = s.Int(3);
  h.start = s.Int(4);
  h.process = static_cast<std::int32_t>(s.Int(5));
  return h;
}

constexpr const char* kEntryColumns =
    "SELECT id, config_id, releaser_id, releaser_name, created FROM brave_board ";
constexpr const char* kHeldColumns =
    "SELECT id, config_id, releaser_name, created, start_time, process FROM brave_held ";

}  // namespace

std::vector<PlayerTables::BraveEntry> PlayerTables::BraveBoard() {
  std::vector<BraveEntry> list;
  SqlStatement s(db_, std::string(kEntryColumns) + "ORDER BY id;");
  while (s.Step() == SQLITE_ROW) list.push_back(ReadEntry(s));
  return list;
}

std::optional<PlayerTables::BraveEntry> PlayerTables::BraveEntryOf(std::int64_t id) {
  SqlStatement s(db_, std::string(kEntryColumns) + "WHERE id = ?1;");
  if (s.Bind(1, id).Step() != SQLITE_ROW) return std::nullopt;
  return ReadEntry(s);
}

std::optional<std::int64_t> PlayerTables::PostBrave(std::int32_t config,
                                                    const std::string& releaserName,
                                                    std::int64_t created) {
  SqlStatement s(db_,
                 "INSERT INTO brave_board (config_id, releaser_id, releaser_name, created) "
                 "VALUES (?1, ?2, ?3, ?4);");
  if (!s.Bind(1, std::int64_t{config})
           .Bind(2, userId_)
           .Bind(3, releaserName)
           .Bind(4, created)
           .Done())
    return std::nullopt;
  return sqlite3_last_insert_rowid(db_);
}

bool PlayerTables::DropBrave(std::int64_t id) {
  SqlStatement s(db_, "DELETE FROM brave_board WHERE id = ?1;");
  return s.Bind(1, id).Done() && sqlite3_changes(db_) == 1;
}

std::vector<PlayerTables::HeldBrave> PlayerTables::HeldBraves() {
  std::vector<HeldBrave> list;
  SqlStatement s(db_, std::string(kHeldColumns) + "WHERE user_id = ?1 ORDER BY id;");
  s.Bind(1, userId_);
  while (s.Step() == SQLITE_ROW) list.push_back(ReadHeld(s));
  return list;
}

std::optional<PlayerTables::HeldBrave> PlayerTables::HeldBraveOf(std::int64_t id) {
  SqlStatement s(db_, std::string(kHeldColumns) + "WHERE user_id = ?1 AND id = ?2;");
  if (s.Bind(1, userId_).Bind(2, id).Step() != SQLITE_ROW) return std::nullopt;
  return ReadHeld(s);
}

bool PlayerTables::Hold(const HeldBrave& task) {
  SqlStatement s(db_,
                 "INSERT INTO brave_held "
                 "(id, user_id, config_id, releaser_name, created, start_time, process) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7);");
  return s.Bind(1, task.id)
      .Bind(2, userId_)
      .Bind(3, std::int64_t{task.config})
      .Bind(4, task.releaserName)
      .Bind(5, task.created)
      .Bind(6, task.start)
      .Bind(7, std::int64_t{task.process})
      .Done();
}

bool PlayerTables::DropHeld(std::int64_t id) {
  SqlStatement s(db_, "DELETE FROM brave_held WHERE user_id = ?1 AND id = ?2;");
  return s.Bind(1, userId_).Bind(2, id).Done() && sqlite3_changes(db_) == 1;
}

std::string PlayerTables::UserName() {
  SqlStatement s(db_, "SELECT name FROM players WHERE user_id = ?1;");
  if (s.Bind(1, userId_).Step() != SQLITE_ROW) return "0";
  return s.Text(0);
}

}  // namespace varnos::localserver
