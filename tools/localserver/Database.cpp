/*
 * Keeps accounts and players in one SQLite file behind a single connection. Open prepares the file
 * and creates the tables of the services, and afterwards the public methods take mutex_, so that
 * statements, row ids and change counts of different threads do not mix. Changes to a player go
 * through Write, which wraps a caller's function in a transaction; CreateUser runs a transaction
 * of its own. LoadPlayer gathers the whole state under one lock.
 */
#include "tools/localserver/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <utility>
#include <vector>

#include "platform/base/ErrnoText.h"
#include "platform/base/Log.h"
#include "tools/localserver/CommerceServices.h"
#include "tools/localserver/ProgressionServices.h"
#include "tools/localserver/QuestTables.h"
#include "tools/localserver/SocialServices.h"
#include "tools/localserver/SqlStatement.h"

namespace varnos::localserver {
namespace {

// The player columns are the record's own field names (fixed in the code, never from input).
std::string PlayerColumns() {
  // Every name gets a leading ", ", so the result can directly follow a fixed column. The order is
  // that of kUserFields, which CreateUser and LoadPlayer count on for their indexes.
  std::string cols;
  for (const auto& f : PlayerState::kUserFields) cols += ", " + std::string(f.name);
  return cols;
}

// Builds one column per entry of kUserFields, so the table follows the record. The UNIQUE
// account_id limits an account to one player.
std::string PlayerSchema() {
  std::string sql =
      "CREATE TABLE IF NOT EXISTS players ("
      "user_id INTEGER PRIMARY KEY AUTOINCREMENT, "
      "account_id INTEGER NOT NULL UNIQUE REFERENCES accounts(id), "
      "cur_map INTEGER NOT NULL DEFAULT 0, "
      "game_client INTEGER NOT NULL DEFAULT 0";
  for (const auto& f : PlayerState::kUserFields)
    sql += ", " + std::string(f.name) +
           (f.text ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
  return sql + ");";
}

// partners refers to players, which is created after it; SQLite checks the reference when rows are
// written, not when the table is made. The UNIQUE name is what makes CreateAccount fail for a name
// already taken.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "name TEXT NOT NULL UNIQUE, "
    "password_hash TEXT NOT NULL, "
    "created INTEGER NOT NULL DEFAULT (strftime('%s','now')));"
    "CREATE TABLE IF NOT EXISTS partners ("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "user_id INTEGER NOT NULL REFERENCES players(user_id), "
    "config_id INTEGER NOT NULL, level INTEGER NOT NULL, exp INTEGER NOT NULL, "
    "awake_count INTEGER NOT NULL, mp INTEGER NOT NULL, formation INTEGER NOT NULL, "
    "dying INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS partners_of_user ON partners(user_id);";

}  // namespace

std::unique_ptr<Database> Database::Open(const std::filesystem::path& file, std::string* error) {
  // It holds password hashes: the file is the user's alone, and so are its journals, which
  // SQLite makes with the file's mode. A file of an earlier run is tightened too.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // The mode given to open applies just to a file it creates, so fchmod sets it on an existing
  // one. The error text is read before close, which may change errno.
  if (fd < 0 || ::fchmod(fd, 0600) != 0) {
    if (error) *error = file.string() + ": " + engine::ErrnoText(errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  ::close(fd);
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  // SQLite usually hands out a connection even when opening fails. It holds the message and still
  // has to be closed; closing a null one does nothing.
  if (rc != SQLITE_OK) {
    if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to 5 seconds for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(db, 5000);
  // From here `out` owns the connection, so the early return below closes it too.
  std::unique_ptr<Database> out(new Database(db));
  // Foreign keys are a setting of the connection, not of the file, so they are switched on at each
  // opening. The chain stops at the first failure, and its message is read while the connection
  // still lives.
  if (!out->Exec("PRAGMA foreign_keys = ON;") || !out->Exec("PRAGMA journal_mode = WAL;") ||
      !out->Exec(kSchema) || !out->Exec(PlayerSchema().c_str()) ||
      !out->Exec(PlayerTables::Schema()) || !out->Exec(QuestTables::Schema()) ||
      !out->Exec(CommerceServices::Schema()) || !out->Exec(ProgressionServices::Schema()) ||
      !out->Exec(SocialServices::Schema())) {
    if (error) *error = sqlite3_errmsg(db);
    return nullptr;
  }
  return out;
}

Database::~Database() { sqlite3_close(db_); }

// Takes no lock itself: after Open its callers hold mutex_. SQLite allocates the message, which is
// why it goes back through sqlite3_free.
bool Database::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    engine::Log::Error(std::string("localserver: SQL failed: ") + (message ? message : "?"));
    sqlite3_free(message);
    return false;
  }
  return true;
}

std::optional<std::int64_t> Database::CreateAccount(std::string_view name,
                                                    std::string_view passwordHash) {
  std::lock_guard lock(mutex_);
  SqlStatement s(db_, "INSERT INTO accounts (name, password_hash) VALUES (?1, ?2);");
  if (s.Bind(1, name).Bind(2, passwordHash).Step() != SQLITE_DONE) return std::nullopt;
  // The last row id belongs to the connection, so it must be read before the lock is released.
  return sqlite3_last_insert_rowid(db_);
}

std::optional<Database::Account> Database::FindAccount(std::string_view name) {
  std::lock_guard lock(mutex_);
  SqlStatement s(db_, "SELECT id, name, password_hash FROM accounts WHERE name = ?1;");
  if (s.Bind(1, name).Step() != SQLITE_ROW) return std::nullopt;
  return Account{s.Int(0), s.Text(1), s.Text(2)};
}

std::optional<Database::Account> Database::FindAccountById(std::int64_t id) {
  std::lock_guard lock(mutex_);
  SqlStatement s(db_, "SELECT id, name, password_hash FROM accounts WHERE id = ?1;");
  if (s.Bind(1, id).Step() != SQLITE_ROW) return std::nullopt;
  return Account{s.Int(0), s.Text(1), s.Text(2)};
}

// Zero means that the account has no player; the table's automatic ids start at 1.
std::int64_t Database::UserOf(std::int64_t accountId) {
  std::lock_guard lock(mutex_);
  SqlStatement s(db_, "SELECT user_id FROM players WHERE account_id = ?1;");
  return s.Bind(1, accountId).Step() == SQLITE_ROW ? s.Int(0) : 0;
}

// Can be called again for the same account: it then returns the existing player and ignores the
// sample. A result of 0 means failure with nothing stored.
std::int64_t Database::CreateUser(std::int64_t accountId, const PlayerState& sample) {
  std::lock_guard lock(mutex_);
  {
    SqlStatement s(db_, "SELECT user_id FROM players WHERE account_id = ?1;");
    if (s.Bind(1, accountId).Step() == SQLITE_ROW) return s.Int(0);
  }
  // Takes the write lock at once, so that waiting for another writer happens here and not midway.
  if (!Exec("BEGIN IMMEDIATE;")) return 0;
  // Every failure after BEGIN has to leave through this, or the transaction would stay open on the
  // shared connection.
  auto fail = [this] {
    Exec("ROLLBACK;");
    return std::int64_t{0};
  };
  std::string sql = "INSERT INTO players (account_id, cur_map, game_client" + PlayerColumns() +
                    ") VALUES (?1, ?2, ?3";
  // Parameters 1 to 3 are the fixed columns, so field 0 is ?4, field 1 is ?5 and so on; the
  // binding loop below uses the same offset.
  for (std::size_t i = 0; i < PlayerState::kUserFields.size(); ++i)
    sql += ", ?" + std::to_string(i + 4);
  sql += ");";
  SqlStatement insert(db_, sql);
  insert.Bind(1, accountId).Bind(2, std::int64_t{sample.curMapID}).Bind(3, sample.gameClient);
  for (std::size_t i = 0; i < PlayerState::kUserFields.size(); ++i) {
    const auto& f = PlayerState::kUserFields[i];
    const int at = static_cast<int>(i + 4);
    if (f.text) {
      insert.Bind(at, std::string_view(sample.Get(f.name)));
    } else {
      insert.Bind(at, sample.GetInt(f.name));
    }
  }
  if (insert.Step() != SQLITE_DONE) return fail();
  // Kept in a variable because the inserts that follow replace the last row id.
  const std::int64_t userId = sqlite3_last_insert_rowid(db_);
  for (const PartnerState& p : sample.partners) {
    SqlStatement s(db_,
                   "INSERT INTO partners (user_id, config_id, level, exp, awake_count, mp, "
                   "formation, dying) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);");
    s.Bind(1, userId).Bind(2, p.configID).Bind(3, p.level).Bind(4, p.exp);
    s.Bind(5, p.awakeCount).Bind(6, p.mp).Bind(7, p.formation).Bind(8, p.dying);
    if (s.Step() != SQLITE_DONE) return fail();
    // The argument is evaluated before the call, so it is the id of the partner just inserted, not
    // of an ability.
    if (!PlayerTables(db_, userId).AddAbilities(sqlite3_last_insert_rowid(db_), p.startAbilities))
      return fail();
  }
  PlayerTables tables(db_, userId);
  for (const PlayerState::StartItem& start : sample.startItems) {
    auto item = tables.AddItem(start.configID, start.count, false);
    // The quick bar refers to the stored item's id, which exists once AddItem has succeeded. A
    // slot of 0 leaves the item off the bar.
    if (!item || (start.quickSlot > 0 && !tables.SetQuickSlot(start.quickSlot, item->id)))
      return fail();
  }
  for (std::int32_t recipe : sample.startRecipes)
    if (!tables.PutRecipe(RecipeState{recipe})) return fail();
  if (!Exec("COMMIT;")) return fail();
  return userId;
}

std::optional<PlayerState> Database::LoadPlayer(std::int64_t userId) {
  std::lock_guard lock(mutex_);
  PlayerState state;
  {
    SqlStatement s(db_, "SELECT user_id, cur_map, game_client" + PlayerColumns() +
                            " FROM players WHERE user_id = ?1;");
    if (s.Bind(1, userId).Step() != SQLITE_ROW) return std::nullopt;
    state.userId = s.Int(0);
    state.curMapID = static_cast<std::int32_t>(s.Int(1));
    state.gameClient = static_cast<std::int32_t>(s.Int(2));
    for (std::size_t i = 0; i < PlayerState::kUserFields.size(); ++i) {
      const auto& f = PlayerState::kUserFields[i];
      // Three fixed columns come first in the SELECT, so field 0 is read from column 3.
      const int col = static_cast<int>(i + 3);
      // A stored text that a message field cannot carry is sent as empty.
      if (f.text ? !state.Set(f.name, s.Text(col)) : !state.SetInt(f.name, s.Int(col)))
        state.Set(f.name, "");
    }
  }
  SqlStatement s(
      db_,
      "SELECT id, config_id, level, exp, awake_count, mp, formation, dying FROM partners "
      "WHERE user_id = ?1 ORDER BY id;");
  s.Bind(1, userId);
  while (s.Step() == SQLITE_ROW) {
    PartnerState p;
    p.id = s.Int(0);
    p.configID = static_cast<std::int32_t>(s.Int(1));
    p.level = static_cast<std::int32_t>(s.Int(2));
    p.exp = static_cast<std::int32_t>(s.Int(3));
    p.awakeCount = static_cast<std::int32_t>(s.Int(4));
    p.mp = static_cast<std::int32_t>(s.Int(5));
    p.formation = static_cast<std::int32_t>(s.Int(6));
    p.dying = static_cast<std::int32_t>(s.Int(7));
    state.partners.push_back(p);
  }
  PlayerTables tables(db_, userId);
  // Gives each partner its abilities as "id,config,level" joined by ";", for example
  // "4,101,1;5,102,1". A partner without any keeps an empty text.
  for (PartnerState& p : state.partners)
    for (const AbilityState& a : tables.Abilities(p.id))
      p.abilities += (p.abilities.empty() ? "" : ";") + std::to_string(a.id) + "," +
                     std::to_string(a.configID) + "," + std::to_string(a.level);
  auto append = [](std::string& list, const std::string& record, const char* separator) {
    list += (list.empty() ? "" : separator) + record;
  };
  // One pass over the items fills two lists, since equipment and other items are sent apart.
  for (const BagItem& i : tables.Items())
    append(i.equipment ? state.equipList : state.itemList, i.Record(), "|");
  for (const RecipeState& r : tables.Recipes()) append(state.recipeList, r.Record(), "|");
  for (const auto& [pos, id] : tables.QuickBar())
    append(state.quickBarList, std::to_string(pos) + "," + std::to_string(id), ";");
  ProgressionServices::Load(tables, state);
  return state;
}

// Sets number fields of the players table; an unknown name or a text field is refused before the
// lock is taken.
bool Database::SetField(std::int64_t userId, std::string_view field, std::int64_t value) {
  auto i = PlayerState::IndexOf(field);
  if (!i || PlayerState::kUserFields[*i].text) return false;
  std::lock_guard lock(mutex_);
  // The column name is the fixed field name found above, never the caller's text.
  SqlStatement s(db_, "UPDATE players SET " + std::string(PlayerState::kUserFields[*i].name) +
                          " = ?1 WHERE user_id = ?2;");
  // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count is what reveals an
  // unknown player.
  return s.Bind(1, value).Bind(2, userId).Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

// The lock and the transaction last for the whole of `body`, which should be short and work
// through the tables it is given: a nested Write could not begin a second transaction.
bool Database::Write(std::int64_t userId, const std::function<bool(PlayerTables&)>& body) {
  std::lock_guard lock(mutex_);
  if (!Exec("BEGIN IMMEDIATE;")) return false;
  PlayerTables tables(db_, userId);
  // The commit is tried only if `body` returned true. A failed commit falls through to the
  // rollback, so a false result means that no change was kept.
  if (body(tables) && Exec("COMMIT;")) return true;
  Exec("ROLLBACK;");
  return false;
}

std::string Database::IntegrityCheck() {
  std::lock_guard lock(mutex_);
  SqlStatement s(db_, "PRAGMA integrity_check;");
  // Returns the first row alone: "ok" for an intact file, otherwise the first problem SQLite
  // reports.
  return s.Step() == SQLITE_ROW ? s.Text(0) : "failed";
}

}  // namespace varnos::localserver
