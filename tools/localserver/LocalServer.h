#pragma once

#include <memory>
#include <string>

#include "tools/localserver/DropSwitch.h"
#include "tools/localserver/GameContent.h"
#include "tools/localserver/PlayerState.h"
#include "tools/localserver/ServerOptions.h"

namespace varnos::localserver {

class AccountWebServer;
class AssetServer;
class Database;
class GameServer;

// The three stand-in servers over one database: the account web server, the asset server and
// the game server, all on 127.0.0.1.
class LocalServer {
 public:
  static constexpr const char* kDatabaseFile = "localserver.sqlite3";

  explicit LocalServer(ServerOptions options);
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;
  ~LocalServer();

  // Opens the database, reads the assets, starts the servers and writes the ready file; false
  // with the reason in `error` (nothing left running).
  bool Start(std::string* error);
  void Stop();

  int webPort() const;
  int assetPort() const;
  int gamePort() const;
  // "http://127.0.0.1:<web port>/".
  std::string webUrl() const;
  Database& database() { return *db_; }
  // Drops every game connection now (the program does it on SIGUSR1).
  void DropGameConnections() { drop_.RequestDropAll(); }

  // The folders the options name, or their defaults.
  std::string dataDir() const;
  std::string assetsDir() const;

 private:
  bool WriteReadyFile(std::string* error) const;

  ServerOptions options_;
  PlayerState sample_;
  GameContent content_;
  DropSwitch drop_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<AssetServer> assets_;
  std::unique_ptr<AccountWebServer> web_;
  std::unique_ptr<GameServer> game_;
};

}  // namespace varnos::localserver
