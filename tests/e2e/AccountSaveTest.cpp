// The local save belongs to an account on a game server: two accounts take turns on one device
// (one data folder), the real client against the real stand-in servers, and each comes back to
// its own map and cell.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/File.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::e2e {
namespace {

using namespace std::chrono_literals;
using engine::testing::TempFolder;

constexpr auto kLimit = 90s;  // the sanitizer build is slow on a loaded machine

class AccountSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(clientData()); }
  std::filesystem::path clientData() const { return dir / "client"; }

  // Runs the client on the shared data folder until it prints `until`, then stops it as a
  // person would (which saves); its state lines.
  std::string Run(LocalServers& servers, const std::string& input, const std::string& until) {
    ChildProcess client(
        VARNOS_EXECUTABLE,
        {"--headless", "--data-dir", clientData().string(), "--web-server", servers.webUrl(),
         "--asset-server", servers.assetUrl(), "--input", Source(input), "--log-state"});
    const bool reached = client.WaitForOut(until, kLimit);
    const int status = client.Stop(SIGTERM, 30s);
    EXPECT_TRUE(reached) << input << "\n" << client.out() << client.err();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client.err();
    errors += client.err();
    return StateLines(client.out(), until);
  }

  TempFolder dir;
  std::string errors;
};

TEST_F(AccountSaveTest, TwoAccountsInTurnOnOneDeviceEachComeBackToTheirOwnMapAndCell) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string inDungeon = "[state] map Dungeon1\n[state] cell 1 11\n";
  const std::string inTown = "[state] map Scene1\n[state] cell 3 9\n";
  const std::string walked = "[state] cell 3 12\n";
  ASSERT_NE(Run(servers, "input/account-alice.txt", inDungeon).find(inDungeon), std::string::npos);
  ASSERT_NE(Run(servers, "input/account-bobby.txt", walked).find(inTown), std::string::npos);

  // Each reads its own save: the first account in the dungeon at its entry, the second in the
  // town on the cell it walked to, not on the other's.
  const std::string alice = Run(servers, "input/account-alice-back.txt", "[state] mobs ");
  EXPECT_NE(alice.find(inDungeon), std::string::npos) << alice;
  EXPECT_EQ(alice.find("[state] map Scene1"), std::string::npos) << alice;
  const std::string bobby = Run(servers, "input/account-bobby-back.txt", "[state] mobs ");
  EXPECT_NE(bobby.find("[state] map Scene1\n" + walked), std::string::npos) << bobby;
  EXPECT_EQ(bobby.find("[state] map Dungeon1"), std::string::npos) << bobby;

  // One save folder per account on the server, none without an owner.
  std::vector<std::string> folders;
  for (const std::string& name : engine::File::List(clientData()))
    if (engine::File::IsDirectory(clientData() / name)) folders.push_back(name);
  EXPECT_EQ(folders.size(), 2u) << ::testing::PrintToString(folders);
  EXPECT_FALSE(engine::File::Exists(clientData() / "0_0"));
  EXPECT_EQ(errors.find("0_0"), std::string::npos) << errors;
}

}  // namespace
}  // namespace varnos::e2e
