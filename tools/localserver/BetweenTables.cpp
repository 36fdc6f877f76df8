// The player's tables of what the team does between fights.
#include <sqlite3.h>

#include "tools/localserver/PlayerTables.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {

PlayerTables::HangUp PlayerTables::HangUpState() {
  HangUp h;
  SqlStatement s(db_, "SELECT spot1, spot2, spot3, buy_time FROM hang_up WHERE user_id = ?1;");
  if (s.Bind(1, userId_).Step() == SQLITE_ROW) {
    for (int i = 0; i < 3; ++i)
      h.spots[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(s.Int(i));
    h.buyTime = s.Int(3);
  }
  return h;
}

bool PlayerTables::SetHangUpState(const HangUp& h) {
  SqlStatement s(db_,
                 "INSERT OR REPLACE INTO hang_up (user_id, spot1, spot2, spot3, buy_time) "
                 "VALUES (?1, ?2, ?3, ?4, ?5);");
  return s.Bind(1, userId_)
      .Bind(2, std::int64_t{h.spots[0]})
      .Bind(3, std::int64_t{h.spots[1]})
      .Bind(4, std::int64_t{h.spots[2]})
      .Bind(5, h.buyTime)
      .Done();
}

namespace {

PlayerTables::Mercenary ReadMercenary(const SqlStatement& s) {
  PlayerTables::Mercenary m;
  m.config = static_cast<std::int32_t>(s.Int(0));
  m.state = static_cast<std::int32_t>(s.Int(1));
  m.timelong = static_cast<std::int32_t>(s.Int(2));
  m.end = s.Int(3);
  m.petinfo = s.Text(4);
  return m;
}

}  // namespace

std::vector<PlayerTables::Mercenary> PlayerTables::Mercenaries() {
  std::vector<Mercenary> list;
  SqlStatement s(db_,
                 "SELECT config_id, state, timelong, end_time, petinfo FROM mercenaries "
                 "WHERE user_id = ?1 ORDER BY config_id;");
  s.Bind(1, userId_);
  while (s.Step() == SQLITE_ROW) list.push_back(ReadMercenary(s));
  return list;
}

std::optional<PlayerTables::Mercenary> PlayerTables::MercenaryOf(std::int32_t config) {
  SqlStatement s(db_,
                 "SELECT config_id, state, timelong, end_time, petinfo FROM mercenaries "
                 "WHERE user_id = ?1 AND config_id = ?2;");
  if (s.Bind(1, userId_).Bind(2, std::int64_t{config}).Step() != SQLITE_ROW) return std::nullopt;
  return ReadMercenary(s);
}

bool PlayerTables::PutMercenary(const Mercenary& m) {
  SqlStatement s(db_,
                 "INSERT OR REPLACE INTO mercenaries "
                 "(user_id, config_id, state, timelong, end_time, petinfo) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6);");
  return s.Bind(1, userId_)
      .Bind(2, std::int64_t{m.config})
      .Bind(3, std::int64_t{m.state})
      .Bind(4, std::int64_t{m.timelong})
      .Bind(5, m.end)
      .Bind(6, m.petinfo)
      .Done();
}

}  // namespace varnos::localserver
