#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "LocalServerTestSupport.h"
#include "ServerProcess.h"
#include "platform/base/File.h"
#include "platform/io/TcpSocket.h"
#include "tests/support/base/StorageFixtures.h"
#include "tools/localserver/Database.h"
#include "tools/localserver/SampleTeam.h"

extern char** environ;

namespace varnos::testing {
namespace {

// A player made straight in the database of the folder, before the server runs: its account id.
std::int64_t MakePlayer(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "data");
  auto db = localserver::Database::Open(folder / "data" / "localserver.sqlite3", nullptr);
  auto account = db ? db->CreateAccount("player-1", "hash") : std::nullopt;
  if (!account) return 0;
  const std::int64_t user =
      db->CreateUser(*account, localserver::SampleTeam::Build(VARNOS_ASSETS_DIR));
  // The materials of recipe 1 for every request of a burst.
  db->Write(user, [](localserver::PlayerTables& t) {
    return t.AddItem(3001, 20000, false) && t.AddItem(3003, 10000, false);
  });
  return *account;
}

// Logs the player in on a raw connection and enters the town; the requests sent.
std::int32_t EnterTown(RawClient& c, std::int64_t account) {
  c.SendLine("cLogin " + std::to_string(account) + " player-1", 0);
  auto suc = c.ReadFrame();
  const std::string user = suc && !suc->first.empty() ? suc->first[0].substr(12) : "0";
  c.SendLine("cLoadUser " + user, 1);
  c.ReadFrame();
  c.SendLine("cEnterMap Scene1 0 0 1 0 0 1", 2);
  c.ReadFrame();
  return 3;
}

// Killed during a burst of writes, the server loses at most the request under way: the file is
// sound and holds every answered request.
TEST(LocalServerExecutableTest, AKillDuringABurstLosesNoAnsweredRequest) {
  engine::testing::TempFolder folder;
  const std::int64_t account = MakePlayer(folder.path());
  ASSERT_NE(account, 0);
  ServerProcess server(folder.path());
  ASSERT_GT(server.gamePort, 0);
  RawClient c(server.gamePort);
  ASSERT_TRUE(c.socket);
  std::int32_t count = EnterTown(c, account);
  // Each request makes one of recipe 1; its answer ends with the recipe's new experience.
  constexpr int kBurst = 5000;
  constexpr std::string_view kExp = "sFormulaAttr 1 make_exp ";
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; i < kBurst && !stop; ++i)
      if (!c.SendLine("cCombin 1 1", count++)) break;
  });
  int answered = 0;
  int lastExp = 0;
  while (answered < 300) {
    auto frame = c.ReadFrame();
    if (!frame) break;
    for (const std::string& line : frame->first) {
      ASSERT_TRUE(line.starts_with("sItem") || line.starts_with(kExp)) << line;
      if (!line.starts_with(kExp)) continue;
      lastExp = std::stoi(line.substr(kExp.size()));
      ++answered;
    }
  }
  const int status = server.Stop(SIGKILL);
  stop = true;
  c.socket->Close();
  writer.join();
  EXPECT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(answered, 300);

  // The server starts again on the file, and the file is sound.
  {
    ServerProcess again(folder.path());
    EXPECT_GT(again.gamePort, 0);
    EXPECT_EQ(again.Stop(SIGTERM), 0);
  }
  auto db = localserver::Database::Open(folder.path() / "data" / "localserver.sqlite3", nullptr);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->IntegrityCheck(), "ok");
  int stored = 0;
  std::int32_t woodLeft = 0;
  ASSERT_TRUE(db->Write(db->UserOf(account), [&](localserver::PlayerTables& t) {
    auto recipe = t.Recipe(1);
    stored = recipe ? recipe->makeExp : 0;
    woodLeft = t.CountOf(3003);
    return true;
  }));
  // Every answered make is in, and the bag agrees with the recipe; later requests may have been
  // stored unanswered.
  EXPECT_GE(stored, lastExp);
  EXPECT_LE(stored, kBurst * 10);
  EXPECT_EQ(stored, (10000 - woodLeft) * 10);
}

// SIGUSR1 drops the game connections; the server goes on serving.
TEST(LocalServerExecutableTest, UserSignalDropsTheGameConnections) {
  engine::testing::TempFolder folder;
  const std::int64_t account = MakePlayer(folder.path());
  ServerProcess server(folder.path(), {"--refuse-after-drop", "1"});
  ASSERT_GT(server.gamePort, 0);
  RawClient c(server.gamePort);
  EnterTown(c, account);
  ASSERT_EQ(kill(server.pid, SIGUSR1), 0);
  EXPECT_TRUE(c.ClosedByServer());
  RawClient refused(server.gamePort);
  EXPECT_TRUE(refused.ClosedByServer());
  RawClient next(server.gamePort);
  ASSERT_TRUE(next.SendLine("cHeart 1", 0));
  EXPECT_TRUE(next.ReadFrame());
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

// The program itself: it writes its ports once it listens and stops cleanly on either signal.
TEST(LocalServerExecutableTest, ReadyFileThenCleanStopOnSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    engine::testing::TempFolder folder;
    const std::string ready = (folder.path() / "ready").string();
    const std::string data = (folder.path() / "data").string();
    std::vector<std::string> args{VARNOS_LOCALSERVER, "--ready-file",   ready, "--data-dir", data,
                                  "--assets",         VARNOS_ASSETS_DIR};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

    std::optional<std::string> ports;
    for (int i = 0; i < 2000 && !(ports = engine::File::ReadAll(ready)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(ports) << "no ready file";
    for (const char* key : {"web_port=", "asset_port=", "game_port="}) {
      const std::size_t at = ports->find(key);
      ASSERT_NE(at, std::string::npos) << *ports;
      const int port = std::stoi(ports->substr(at + std::string(key).size()));
      EXPECT_TRUE(engine::TcpSocket::Connect("127.0.0.1", port, std::chrono::seconds(5))) << key;
    }
    EXPECT_TRUE(engine::File::Exists(folder.path() / "data" / "localserver.sqlite3"));

    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << signal;
    EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
  }
}

}  // namespace
}  // namespace varnos::testing
