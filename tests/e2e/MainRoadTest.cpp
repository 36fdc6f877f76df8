// The main road of the game, the real client against the real stand-in servers: from the cold
// start into the first town, through its portal into the dungeon and a fight there.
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
// The mob at (4,13) fell and its drop, one piece of item 3003, is in the bag.
const std::string kDropInBag = "[state] bag 3003 1\n";
// One of the three healing potions of the first quick-bar slot was drunk.
const std::string kPotionDrunk = "[state] bag 2001 4\n";

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The text without its bag lines, which come in the frame the bag changed, among the others.
std::string WithoutBag(const std::string& text) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("[state] bag ")) kept += line + "\n";
  return kept;
}

// Reads the client's output until it holds `text` `n` times or the limit passes.
bool WaitForCount(ChildProcess& client, const std::string& text, std::size_t n,
                  std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (Count(client.out(), text) < n) {
    if (std::chrono::steady_clock::now() >= end) return false;
    client.WaitForOut("\x01", 50ms);  // never written: just reads meanwhile
  }
  return true;
}

class MainRoadTest : public ::testing::Test {
 protected:
  std::unique_ptr<ChildProcess> Client(LocalServers& servers, const std::string& input) {
    std::filesystem::create_directories(dir / clientFolder);
    return std::make_unique<ChildProcess>(
        VARNOS_EXECUTABLE,
        std::vector<std::string>{"--headless", "--data-dir", (dir / clientFolder).string(),
                                 "--web-server", servers.webUrl(), "--asset-server",
                                 servers.assetUrl(), "--input", Source(input), "--log-state"});
  }
  // Runs the client until it prints `until` (into the town), then stops it as a person would;
  // its stdout, and its stderr into `err` when given.
  std::string RunToTown(LocalServers& servers, const std::string& input,
                        const std::string& until = kInTown, std::string* err = nullptr) {
    std::unique_ptr<ChildProcess> client = Client(servers, input);
    const bool inTown = client->WaitForOut(until, kLimit);
    const int status = client->Stop(SIGTERM, 20s);
    EXPECT_TRUE(inTown) << client->out() << client->err();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
    if (err) *err = client->err();
    return client->out();
  }

  engine::testing::TempFolder dir;
  // The client's data folder under dir.
  std::string clientFolder = "client";
};

TEST_F(MainRoadTest, ANewPlayerGoesIntoTheDungeonAndKillsAMobAsTheExpectedLogSays) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/main-road.txt");
  const bool done = client->WaitForOut(kPotionDrunk, kLimit);
  const int status = client->Stop(SIGTERM, 20s);
  ASSERT_TRUE(done) << client->out() << client->err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
  const std::string got = StateLines(client->out(), kPotionDrunk);

  const std::string expectedFile = Source("expected/main-road.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
  // The content the road goes through is whole: every mob of the dungeon has a body to draw,
  // every wall its hit points, every buff of the fight its effect and its parameters.
  const std::string all = client->out() + client->err();
  for (const char* fault : {"spriteId error", "propertyId = 0", "can not create _name = Prefabs/",
                            "the quotient counts as 0"})
    EXPECT_EQ(all.find(fault), std::string::npos) << fault << "\n" << all;
  // The server sent the new player to its first town at the map's own entry, then through the
  // portal to the dungeon; it counted both blows, took the kill of that mob with its drop and
  // the use of the potion.
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  EXPECT_NE(log.find("cEnterMap Scene1 0 0 1 "), std::string::npos) << log;
  EXPECT_NE(log.find("cPortal 1 "), std::string::npos) << log;
  EXPECT_EQ(Count(log, "-> sEnterMap"), 2u) << log;
  EXPECT_EQ(Count(log, "-> hit counted"), 2u) << log;
  EXPECT_NE(log.find("cKillMob 1 805371917 805371917 "), std::string::npos) << log;
  // The kill also counts for the branch task that counts kills.
  EXPECT_NE(log.find("-> sKillMob,sItem,sTaskCount\n"), std::string::npos) << log;
  EXPECT_NE(log.find("-> sUseCombatItem,sItemAttr\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

TEST_F(MainRoadTest, AWarmStartReturnsToTheDungeonCellWithTheBagAndWithoutTheKilledMob) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  RunToTown(servers, "input/main-road.txt", kPotionDrunk);
  std::string warmErr;
  const std::string warm = RunToTown(servers, "input/warm-start.txt", kInTown, &warmErr);
  // The server takes the player back to its own map, the dungeon, where the client saved it on
  // quitting: beside the fallen mob's cell, the two mobs left, the drop and the potions left in
  // the bag. The map's answer names the fallen mob among the removed ones.
  const std::size_t answer = warmErr.find("msg = sEnterMap 2 4 12 ");
  ASSERT_NE(answer, std::string::npos) << warmErr;
  EXPECT_NE(warmErr.substr(answer, warmErr.find('\n', answer) - answer).find(" 805371917 "),
            std::string::npos)
      << warmErr;
  EXPECT_NE(WithoutBag(warm).find("[state] recv sLoadUserEnd\n[state] send cEnterMap\n[state] "
                                  "recv sEnterMap\n[state] stage TownStage\n"),
            std::string::npos)
      << warm;
  EXPECT_NE(warm.find(kInDungeon + "[state] cell 4 12\n[state] mobs 2\n"), std::string::npos)
      << warm;
  for (const char* kind : {"[state] bag 2001 4\n", "[state] bag 2002 3\n", "[state] bag 3003 1\n"})
    EXPECT_NE(warm.find(kind), std::string::npos) << kind << warm;
  EXPECT_EQ(warm.find("[state] map Scene1\n"), std::string::npos) << warm;
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  EXPECT_EQ(Count(log, "-> sEnterMap"), 3u) << log;
  EXPECT_NE(log.find("#1 cEnterMap Dungeon1 4 12 "), std::string::npos) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

// The server dies (as a kill would) when a blow or the kill reaches it, before it takes it; the
// player quits and comes back once the server is up again. The server decides who has fallen:
// the map entry's answer does not name the mob, so it stands again, and its fall then brings
// its drop, which the server gives.
TEST_F(MainRoadTest, AMobWhoseFallTheServerDiedBeforeTakingStandsAgainAndFallsForItsDrop) {
  for (const char* tag : {"cAttackHurt", "cKillMob"}) {
    SCOPED_TRACE(tag);
    clientFolder = std::string(tag) + "/client";
    {
      LocalServers dying(dir / tag / "servers", {"--die-on", tag});
      ASSERT_TRUE(dying.ready()) << dying.process().err();
      std::unique_ptr<ChildProcess> client = Client(dying, "input/main-road.txt");
      const bool offered = client->WaitForOut("[state] open ConfirmWindow\n", kLimit);
      const int status = client->Stop(SIGTERM, 20s);
      ASSERT_TRUE(offered) << client->out() << client->err();
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
      EXPECT_NE(client->out().find("[state] send " + std::string(tag) + "\n"), std::string::npos);
      dying.process().Stop(SIGTERM, 10s);
      const std::string log = dying.process().err();
      EXPECT_NE(log.find(std::string(tag) + " arrived: dying on purpose"), std::string::npos)
          << log;
      EXPECT_EQ(log.find("-> sKillMob"), std::string::npos) << log;
    }
    LocalServers servers(dir / tag / "servers");
    ASSERT_TRUE(servers.ready()) << servers.process().err();
    const std::string warm = RunToTown(servers, "input/warm-start-fight.txt", kDropInBag);
    EXPECT_NE(warm.find(kInDungeon + "[state] cell 4 12\n[state] mobs 3\n"), std::string::npos)
        << warm;
    EXPECT_NE(warm.find("[state] mobs 2\n[state] send cKillMob\n"), std::string::npos) << warm;
    servers.process().Stop(SIGTERM, 10s);
    const std::string log = servers.process().err();
    EXPECT_NE(log.find("cKillMob 1 805371917 805371917 "), std::string::npos) << log;
    // The kill counts for the branch task that counts kills too.
    EXPECT_NE(log.find("-> sKillMob,sItem,sTaskCount\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
  }
}

TEST_F(MainRoadTest, AConnectionTheServerDropsInTheTownIsTakenUpAgain) {
  // Dropped after the town's first request, the sign-in claim: the answer the server wrote is
  // not taken from a connection that has ended.
  LocalServers servers(dir / "servers", {"--drop-on", "cSignAward"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/main-road-drop.txt");
  ASSERT_TRUE(client->WaitForOut(kInTown, kLimit)) << client->out() << client->err();
  // The offer is taken: the same user loads on a new connection and the town's screen returns,
  // without the login stage.
  const bool back = WaitForCount(*client, kInTown, 2, kLimit);
  const int status = client->Stop(SIGTERM, 20s);
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  ASSERT_TRUE(back) << client->out() << client->err() << log;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
  const std::string out = client->out();
  // One loss, one word: the offer, not the login screen's notice as well.
  EXPECT_EQ(Count(out, "[state] open ConfirmWindow\n"), 1u) << out;
  EXPECT_EQ(Count(out, "[state] open NoticeWindow\n"), 0u) << out;
  EXPECT_EQ(Count(out, "[state] stage LoginStage\n"), 1u) << out;
  EXPECT_EQ(Count(out, "[state] send cCreateUser\n"), 1u) << out;
  const std::string lines = WithoutBag(out);
  EXPECT_NE(lines.find("[state] recv sLoadUserEnd\n[state] open MainWindow\n",
                       lines.find("[state] open ConfirmWindow\n")),
            std::string::npos)
      << out;
  // The server kept the claim it took: the reloaded bag holds today's award (two potions).
  EXPECT_NE(out.find("[state] bag 2001 5\n", out.find("[state] open ConfirmWindow\n")),
            std::string::npos)
      << out;
  EXPECT_NE(log.find("#0 dropped on purpose after cSignAward"), std::string::npos) << log;
  EXPECT_NE(log.find("#1 cLoadUser"), std::string::npos) << log;
}

TEST_F(MainRoadTest, AConnectionDroppedInTheMiddleOfTheFightIsTakenUpAndTheMobFalls) {
  LocalServers servers(dir / "servers", {"--drop-on", "cAttackHurt"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/main-road-fight-drop.txt");
  const bool fell = client->WaitForOut(kDropInBag, kLimit);
  const int status = client->Stop(SIGTERM, 20s);
  ASSERT_TRUE(fell) << client->out() << client->err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client->err();
  // One blow before the drop, the offer taken, the user loaded again on the same map and the
  // second blow's kill taken.
  const std::string out = client->out();
  EXPECT_EQ(Count(out, "[state] open ConfirmWindow\n"), 1u) << out;
  EXPECT_EQ(Count(out, "[state] map Dungeon1\n"), 1u) << out;
  // The offer's button press is not taken again as a tap on the map behind it.
  EXPECT_EQ(Count(out, "[state] open TipsWindow\n"), 0u) << out;
  const std::size_t reloaded = out.find("[state] recv sLoadUserEnd\n", out.find("ConfirmWindow"));
  ASSERT_NE(reloaded, std::string::npos) << out;
  EXPECT_NE(out.find("[state] send cAttackHurt\n[state] mobs 2\n[state] send cKillMob\n", reloaded),
            std::string::npos)
      << out;
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  EXPECT_NE(log.find("#0 cAttackHurt 1 "), std::string::npos) << log;
  EXPECT_NE(log.find("#0 dropped on purpose after cAttackHurt"), std::string::npos) << log;
  EXPECT_NE(log.find("#1 cKillMob 1 805371917 805371917 "), std::string::npos) << log;
  // The kill also counts for the branch task that counts kills.
  EXPECT_NE(log.find("-> sKillMob,sItem,sTaskCount\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

}  // namespace
}  // namespace varnos::e2e
