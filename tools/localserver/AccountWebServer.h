#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tools/form/FormFields.h"
#include "tools/localserver/CloudRecords.h"
#include "tools/localserver/HttpService.h"

namespace varnos::localserver {

class Database;

// The account web server: registration and login, the server list and the version reply, as
// form posts to "varnos_register.php", "varnos_serverlist.php" and "get_version.php?"; and the
// cloud save and log upload (CloudRecords).
//
// Replies of the register endpoint: the account id and, after "|", the record of the game
// server the account has a user on ("0" for none) on success; "wrong" for a malformed request;
// "0" when a login names no account or a wrong password; "1" when a registration names an
// account that exists with another password (the same password logs in, so that a repeated
// registration is harmless).
class AccountWebServer : public HttpService {
 public:
  struct Settings {
    int mainVersion = 0;
    int subVersion = 0;
    bool serverCmd = false;
    int gameServerId = 1;
    std::string gameServerName = "Local";
    // Read when a reply is made: the ports may be known only after the servers started.
    std::function<int()> gamePort;
    std::function<int()> assetPort;
    std::function<std::string()> versionTableMd5;
    unsigned passwordIterations = 0;  // 0: the hash's default
    // Where the cloud save's packages and the uploaded logs are kept, and its rules.
    CloudRecords::Settings cloud;
  };
  // A form with a whole package or log, and room for its other fields.
  static constexpr std::size_t kMaxBody = CloudRecords::kMaxBytes + 64 * 1024;

  static constexpr std::size_t kMaxName = 64;
  static constexpr std::size_t kMaxPassword = 128;

  // Stops serving before the routes' object goes.
  ~AccountWebServer() override { Stop(); }
  AccountWebServer(Database& db, Settings settings);

  // The replies, without HTTP (the routes call them).
  std::string Register(const FormFields& form);
  std::string ServerList(const FormFields& form);
  std::string Version(const FormFields& form);
  CloudRecords& cloud() { return *cloud_; }

  // "id,name,127.0.0.1,port,state" of the game server.
  std::string ServerRecord() const;
  // Whether a name can be an account name: it travels in message fields and in the records of
  // the server list, so it holds no blank, control character or separator.
  static bool IsAccountName(std::string_view name);

 private:
  void CloudRoutes();
  std::string LoggedPath(const std::string& path) const override;

  Database& db_;
  Settings settings_;
  std::unique_ptr<CloudRecords> cloud_;
};

}  // namespace varnos::localserver
