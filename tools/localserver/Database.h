#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "tools/localserver/PlayerState.h"
#include "tools/localserver/PlayerTables.h"

struct sqlite3;

namespace varnos::localserver {

// The servers' accounts and players in one SQLite file; the schema is made on first open. Every
// statement binds its values as parameters. Safe on any thread: one connection, one lock.
class Database {
 public:
  struct Account {
    std::int64_t id = 0;
    std::string name;
    std::string passwordHash;
  };

  // nullptr with the reason in `error` when the file cannot be opened or its schema made.
  static std::unique_ptr<Database> Open(const std::filesystem::path& file, std::string* error);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // The new account's id (issued by the database); nothing when the name is taken or on an
  // error (logged).
  std::optional<std::int64_t> CreateAccount(std::string_view name, std::string_view passwordHash);
  std::optional<Account> FindAccount(std::string_view name);
  std::optional<Account> FindAccountById(std::int64_t id);

  // The account's user id, 0 when it has none yet.
  std::int64_t UserOf(std::int64_t accountId);
  // Makes the account's user from the sample state in one transaction and returns its id; an
  // account that has a user keeps it and gets its id. 0 on an error (logged).
  std::int64_t CreateUser(std::int64_t accountId, const PlayerState& sample);
  std::optional<PlayerState> LoadPlayer(std::int64_t userId);
  bool SetField(std::int64_t userId, std::string_view field, std::int64_t value);

  // Runs `body` over the user's tables in one transaction: committed when it answers true,
  // rolled back when it answers false or the commit fails. False unless committed.
  bool Write(std::int64_t userId, const std::function<bool(PlayerTables&)>& body);

  // A consistency check of the file (tests): "ok" when sound.
  std::string IntegrityCheck();

 private:
  explicit Database(sqlite3* db) : db_(db) {}
  bool Exec(const char* sql);

  std::mutex mutex_;
  sqlite3* db_;
};

}  // namespace varnos::localserver
