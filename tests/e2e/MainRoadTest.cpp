// The main road of the game, the real client against the real stand-in servers: from the cold
// start into the first town and on towards the dungeon.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <sstream>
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

constexpr auto kLimit = 90s;  // the sanitizer build is slow on a loaded machine
// The town is up: its main play screen and the windows it brings.
const std::string kInTown = "[state] open QuickBarWindow\n";
// The hero steps onto the town's portal (cell 3,15) and the server sends it to the dungeon.
const std::string kInDungeon = "[state] map Dungeon1\n";
// The dungeon's entry, where the portal sets the hero down.
const std::string kDungeonEntry = "[state] cell 1 11\n";

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class MainRoadTest : public ::testing::Test {
 protected:
  std::unique_ptr<ChildProcess> Client(LocalServers& servers, const std::string& input) {
    std::filesystem::create_directories(dir / "client");
    return std::make_unique<ChildProcess>(
        VARNOS_EXECUTABLE,
        std::vector<std::string>{"--headless", "--data-dir", (dir / "client").string(),
                                 "--web-server", servers.webUrl(), "--asset-server",
                                 servers.assetUrl(), "--input", Source(input), "--log-state"});
  }
  // Runs the client until it prints `until` (into the town), then stops it as a person would;
  // its stdout.
  std::string RunToTown(LocalServers& servers, const std::string& input,
                        const std::string& until = kInTown) {
    std::unique_ptr<ChildProcess> client = Client(servers, input);
    const bool inTown = client->WaitForOut(until, kLimit);
    const int status = client->Stop(SIGTERM, 20s);
    EXPECT_TRUE(inTown) << client->out() << client->err();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
    return client->out();
  }

  engine::testing::TempFolder dir;
};

TEST_F(MainRoadTest, ANewPlayerWalksThroughTheTownsPortalIntoTheDungeonAsTheExpectedLogSays) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string got =
      StateLines(RunToTown(servers, "input/main-road.txt", kInDungeon), kInDungeon);

  const std::string expectedFile = Source("expected/main-road.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
  // The server sent the new player to its first town at the map's own entry, then through the
  // portal to the dungeon.
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  EXPECT_NE(log.find("cEnterMap Scene1 0 0 1 "), std::string::npos) << log;
  EXPECT_NE(log.find("cPortal 1 "), std::string::npos) << log;
  EXPECT_EQ(Count(log, "-> sEnterMap"), 2u) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

TEST_F(MainRoadTest, AWarmStartEntersTheMapTheServerKeptAgain) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  RunToTown(servers, "input/main-road.txt", kInDungeon + kDungeonEntry);
  const std::string warm = RunToTown(servers, "input/warm-start.txt", kInDungeon + kDungeonEntry);
  // The server takes the player back to its own map, the dungeon, at the cell the client saved.
  EXPECT_NE(warm.find("[state] recv sLoadUserEnd\n[state] send cEnterMap\n[state] recv "
                      "sEnterMap\n[state] stage TownStage\n"),
            std::string::npos)
      << warm;
  EXPECT_EQ(warm.find("[state] map Scene1\n"), std::string::npos) << warm;
  servers.process().Stop(SIGTERM, 10s);
  EXPECT_EQ(Count(servers.process().err(), "-> sEnterMap"), 3u) << servers.process().err();
  EXPECT_EQ(servers.process().err().find("refused"), std::string::npos) << servers.process().err();
}

// As far as the dungeon road goes: the hero's first step from the entry. Its later pad taps are
// not all taken yet, so the walk to the mob and the fight are not reached.
TEST_F(MainRoadTest, TheDungeonBuildsItsMobsAndTheHeroStepsFromItsEntry) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/dungeon-road.txt");
  const std::string firstStep = kInDungeon + kDungeonEntry;
  const bool stepped = client->WaitForOut("[state] cell 2 11\n", kLimit);
  const int status = client->Stop(SIGTERM, 20s);
  ASSERT_TRUE(stepped) << client->out() << client->err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
  EXPECT_NE(client->out().find(firstStep), std::string::npos) << client->out();
  // Every mob of the dungeon has a body to draw.
  const std::string all = client->out() + client->err();
  EXPECT_EQ(all.find("spriteId error"), std::string::npos) << all;
  servers.process().Stop(SIGTERM, 10s);
  EXPECT_EQ(servers.process().err().find("refused"), std::string::npos) << servers.process().err();
}

TEST_F(MainRoadTest, AConnectionTheServerDropsInTheTownIsTakenUpAgain) {
  LocalServers servers(dir / "servers", {"--drop-on", "cTaskShowNpc"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/main-road-drop.txt");
  ASSERT_TRUE(client->WaitForOut(kInTown, kLimit)) << client->out() << client->err();
  // The offer is taken: the same user loads on a new connection and the town's screen returns,
  // without the login stage.
  const std::string reloaded =
      "[state] recv sLoadUserEnd\n[state] open MainWindow\n[state] open MinMapWindow\n" + kInTown;
  const bool back = client->WaitForOut(reloaded, kLimit);
  const int status = client->Stop(SIGTERM, 20s);
  ASSERT_TRUE(back) << client->out() << client->err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
  const std::string out = client->out();
  EXPECT_EQ(Count(out, "[state] open ConfirmWindow\n"), 1u) << out;
  EXPECT_EQ(Count(out, "[state] stage LoginStage\n"), 1u) << out;
  EXPECT_EQ(Count(out, "[state] send cCreateUser\n"), 1u) << out;
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  EXPECT_NE(log.find("#0 dropped on purpose after cTaskShowNpc"), std::string::npos) << log;
  EXPECT_NE(log.find("#1 cLoadUser"), std::string::npos) << log;
}

}  // namespace
}  // namespace varnos::e2e
