/*
 * Brings up the account web server, the asset server and the game server over one database and
 * takes them down again. Start goes from the log's masking through the data folder, the database,
 * the sample player and the content to the servers, and writes the ready file last, so its ports
 * belong to servers that have started. The servers work through pointers, references and callbacks
 * into this object's members, which is why Stop ends them before the members go. A failed step
 * gives its reason through the error string and leaves no server running.
 */
#include "tools/localserver/LocalServer.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/GameSetting.h"
#include "net/transport/MsgRedaction.h"
#include "platform/base/Application.h"
#include "platform/base/File.h"
#include "tools/localserver/AccountWebServer.h"
#include "tools/localserver/AssetServer.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/GameServer.h"
#include "tools/localserver/RequestLog.h"
#include "tools/localserver/SampleTeam.h"

namespace varnos::localserver {
namespace {

namespace fs = std::filesystem;

// The version the servers report: the client's main version and its first sub version, so that
// a client with the same packed assets finds nothing to update.
constexpr int kSubVersion = 0;

// A missing folder is made private to the user (its parents as usual); one that exists is the
// user's choice and stays as it is.
bool MakePrivateFolder(const fs::path& folder) {
  // The error code keeps is_directory from throwing; a link to a folder counts as a folder too.
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  // A bare relative name such as "data" has no parent path, so there is nothing to make before it.
  if (folder.has_parent_path() && !engine::File::CreateDirectories(folder.parent_path()))
    return false;
  // The mode is given at creation, so the folder is at no moment open to others. EEXIST covers
  // another process making it after the test above, and is accepted only when what stands there is
  // a folder.
  return ::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, ec));
}

}  // namespace

// options_ is declared before drop_ and so is filled first; drop_ must read the member, as the
// parameter has been moved from by then.
LocalServer::LocalServer(ServerOptions options)
    : options_(std::move(options)),
      drop_(options_.dropOn, options_.refuseAfterDrop, options_.dieOn) {}

LocalServer::~LocalServer() { Stop(); }

// The option wins, then XDG_DATA_HOME unless it is unset or empty, then HOME, and at last the
// working directory. With HOME=/home/me the result is
// /home/me/.local/share/varnoskelmar-localserver.
std::string LocalServer::dataDir() const {
  if (!options_.dataDir.empty()) return options_.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "varnoskelmar-localserver").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home ? home : ".") / ".local/share/varnoskelmar-localserver").string();
}

std::string LocalServer::assetsDir() const {
  return options_.assetsDir.empty() ? engine::Application::packagedAssetsPath()
                                    : options_.assetsDir;
}

// 0 means that the server does not exist, before Start has made it or after Stop.
int LocalServer::webPort() const { return web_ ? web_->port() : 0; }
int LocalServer::assetPort() const { return assets_ ? assets_->port() : 0; }
int LocalServer::gamePort() const { return game_ ? game_->port() : 0; }
std::string LocalServer::webUrl() const {
  return "http://127.0.0.1:" + std::to_string(webPort()) + "/";
}

bool LocalServer::Start(std::string* error) {
  // The login's account name is masked in the request log, like the client's secret fields.
  if (!MsgRedaction::IsRegistered("cLogin")) MsgRedaction::Register("cLogin", {1});
  // The test before each registration lets Start run again in one process and keeps a mask that
  // was registered elsewhere.
  if (!MsgRedaction::IsRegistered("cCreateUser")) MsgRedaction::Register("cCreateUser", {0});
  // Receipts, pay keys and signed purchases.
  if (!MsgRedaction::IsRegistered("cRecharge")) MsgRedaction::Register("cRecharge", {1});
  if (!MsgRedaction::IsRegistered("cGooglePayAward"))
    MsgRedaction::Register("cGooglePayAward", {0, 1, 2});

  const fs::path data = dataDir();
  if (!MakePrivateFolder(data)) {
    if (error) *error = "cannot make the data folder " + data.string();
    return false;
  }
  std::string reason;
  // Opened before the servers are made, since the web server takes a reference to it and the game
  // sessions a pointer. The early returns need no Stop: the servers are made further down.
  db_ = Database::Open(data / kDatabaseFile, &reason);
  if (!db_) {
    if (error) *error = "cannot open the database: " + reason;
    return false;
  }
  sample_ = SampleTeam::Build(assetsDir());
  sample_.Set("name", options_.playerName);
  content_ = GameContent::Build(assetsDir());

  assets_ = std::make_unique<AssetServer>();
  if (!assets_->Load(assetsDir())) {
    if (error) *error = "cannot read the assets in " + assetsDir();
    Stop();
    return false;
  }
  AccountWebServer::Settings settings;
  settings.mainVersion = GameSetting::clientVersion;
  settings.subVersion = kSubVersion;
  // The ports are asked for when needed, not copied here: the web server starts before the other
  // two, and with a port base of 0 their numbers are not known until they have started.
  settings.gamePort = [this] { return gamePort(); };
  settings.assetPort = [this] { return assetPort(); };
  settings.versionTableMd5 = [this] { return assets_->tableMd5(); };
  settings.passwordIterations = options_.passwordIterations;
  settings.cloud.folder = data;
  settings.cloud.clock = options_.cloudClock;
  web_ = std::make_unique<AccountWebServer>(*db_, std::move(settings));
  GameServer::Settings gameSettings;
  gameSettings.idleLimit = options_.sessionIdleLimit;
  game_ = std::make_unique<GameServer>(
      GameSession::Context{db_.get(), &sample_, options_.checkKey, &content_, &drop_,
                           options_.idleExtraSeconds},
      std::move(gameSettings));

  const int base = options_.portBase;
  // A base of 9000 gives 9000, 9001 and 9002; a base of 0 passes 0 to each server. The chain ends
  // at the first failure, which has put its reason in `error`, and Stop then ends the servers that
  // did start.
  if (!web_->Start(base, error) || !assets_->Start(base ? base + 1 : 0, error) ||
      !game_->Start(base ? base + 2 : 0, error) || !WriteReadyFile(error)) {
    Stop();
    return false;
  }
  RequestLog::Line("server", "web on " + std::to_string(webPort()) + ", assets on " +
                                 std::to_string(assetPort()) + ", game on " +
                                 std::to_string(gamePort()) + ", data in " + data.string());
  return true;
}

bool LocalServer::WriteReadyFile(std::string* error) const {
  // An empty path means that no ready file is wanted, which counts as success.
  if (options_.readyFile.empty()) return true;
  const std::string text = "web_port=" + std::to_string(webPort()) +
                           "\nasset_port=" + std::to_string(assetPort()) +
                           "\ngame_port=" + std::to_string(gamePort()) + "\n";
  if (engine::File::WriteAtomic(options_.readyFile, text)) return true;
  if (error) *error = "cannot write the ready file " + options_.readyFile;
  return false;
}

// The servers are stopped first and destroyed after, because the web server's callbacks reach into
// the other two. It can be called repeatedly or without a Start, as each pointer is tested. The
// database stays open.
void LocalServer::Stop() {
  if (game_) game_->Stop();
  if (web_) web_->Stop();
  if (assets_) assets_->Stop();
  game_.reset();
  web_.reset();
  assets_.reset();
}

}  // namespace varnos::localserver
