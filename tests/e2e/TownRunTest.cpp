// The real client in the first town against the real stand-in servers: a new player enters it
// and walks, quits and finds the town and the cell again on the next start; a dropped game
// connection is offered back and the third failed reconnection returns to the login.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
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
using engine::testing::TempFolder;

constexpr auto kLimit = 90s;  // the sanitizer build is slow on a loaded machine
const std::string kInTown = "[state] open MainWindow\n";
// Today's sign-in has been claimed and its window closed: the map is the player's.
const std::string kSigned = "[state] close SignWindow\n";
// The start cell of the sample town and the third cell forward of it.
const std::string kWalked = "[state] cell 3 12\n";

// Reads until the output after its first `from` bytes holds the text, or the limit passes.
bool WaitAfter(ChildProcess& process, std::size_t from, const std::string& text) {
  const auto end = std::chrono::steady_clock::now() + kLimit;
  while (std::chrono::steady_clock::now() < end) {
    if (process.out().find(text, from) != std::string::npos) return true;
    // Waits for a text that never comes, reading meanwhile.
    process.WaitForOut("\x01", 200ms);
  }
  return process.out().find(text, from) != std::string::npos;
}

bool Exited(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class TownRunTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(clientData()); }
  std::filesystem::path clientData() const { return dir / "client"; }

  std::unique_ptr<ChildProcess> Client(LocalServers& servers, const std::string& input) {
    return std::make_unique<ChildProcess>(
        VARNOS_EXECUTABLE,
        std::vector<std::string>{"--headless", "--data-dir", clientData().string(), "--web-server",
                                 servers.webUrl(), "--asset-server", servers.assetUrl(), "--input",
                                 Source(input), "--log-state"});
  }

  TempFolder dir;
};

TEST_F(TownRunTest, ANewPlayerEntersTheTownWalksOnThePadAndFindsItAgainAfterQuitting) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/town-walk.txt");
  const bool walked = client->WaitForOut(kWalked, kLimit);
  // Quitting in the town saves the map and the cell.
  const int status = client->Stop(SIGTERM, 30s);
  ASSERT_TRUE(walked) << client->out() << client->err();
  EXPECT_TRUE(Exited(status)) << "status " << status << "\n" << client->err();
  const std::string got = StateLines(client->out(), kWalked);

  const std::string expectedFile = Source("expected/town-walk.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);

  // The next start reads the saved scene back: the same town, the hero on the cell it left.
  std::unique_ptr<ChildProcess> warm = Client(servers, "input/warm-start.txt");
  const bool back = warm->WaitForOut(kInTown, kLimit);
  warm->Stop(SIGTERM, 30s);
  ASSERT_TRUE(back) << warm->out() << warm->err();
  const std::string lines = StateLines(warm->out(), kInTown);
  EXPECT_NE(lines.find("[state] map Scene1\n" + kWalked), std::string::npos) << lines;
  EXPECT_EQ(lines.find("cCreateUser"), std::string::npos) << lines;

  // Each quit saves once, and its request reaches the server before the connection closes.
  for (ChildProcess* run : {client.get(), warm.get()})
    EXPECT_EQ(run->err().find("TcpPipe not connected!"), std::string::npos) << run->err();
  servers.process().Stop(SIGTERM, 10s);
  EXPECT_EQ(Count(servers.process().err(), "-> save counter stored"), 2u)
      << servers.process().err();
}

// Talking to a town NPC opens its dialog, an option sends its request, and the play screen's task
// button opens the task log, which asks for the list.
TEST_F(TownRunTest, ANewPlayerTalksToTheSmithHandsInATaskAndOpensTheTaskLog) {
  // The task log's own query was answered: the second list, after the login's.
  const std::string kAsked = "[state] send cTaskQuery\n";
  const std::string kListed = "[state] recv sTaskQuery\n";
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/npc-talk.txt");
  const bool listed = client->WaitForOut(kAsked, kLimit) &&
                      client->WaitForOut(kListed, kLimit, client->out().find(kAsked));
  client->Stop(SIGTERM, 30s);
  ASSERT_TRUE(listed) << client->out() << client->err();
  const std::string got = StateLines(client->out(), kListed, 2);
  const std::string expectedFile = Source("expected/npc-talk.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
  // The server took the hand-in and refused nothing of the road.
  servers.process().Stop(SIGTERM, 10s);
  const std::string log = servers.process().err();
  EXPECT_NE(log.find("-> sTaskFinish,"), std::string::npos) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

TEST_F(TownRunTest, ADroppedConnectionIsOfferedBackAndTheTownPlaysOn) {
  // After a drop the server refuses one reconnection, then takes the next.
  LocalServers servers(dir / "servers", {"--refuse-after-drop", "1"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/town-reconnect-walk.txt");
  ASSERT_TRUE(client->WaitForOut(kSigned, kLimit)) << client->out() << client->err();
  const std::size_t before = client->out().size();
  ASSERT_TRUE(servers.process().Signal(SIGUSR1));

  // The offer, a failed try, the offer again, then the user loads anew and the town reopens.
  ASSERT_TRUE(WaitAfter(*client, before, "[state] recv sLoadUserEnd\n"))
      << client->out() << client->err();
  ASSERT_TRUE(WaitAfter(*client, before, kInTown)) << client->out();
  const std::string after = client->out().substr(before);
  std::size_t offers = 0;
  for (std::size_t at = after.find("[state] open ConfirmWindow"); at != std::string::npos;
       at = after.find("[state] open ConfirmWindow", at + 1))
    ++offers;
  EXPECT_EQ(offers, 2u) << after;
  EXPECT_NE(after.find("[state] open MainWindow"), std::string::npos) << after;
  EXPECT_EQ(after.find("[state] stage LoginStage"), std::string::npos) << after;
  // The town plays on: the pad walks the hero again.
  EXPECT_TRUE(WaitAfter(*client, before, "[state] cell 3 10\n")) << client->out().substr(before);
  // The offer's button presses are not taken again as taps on the map behind it.
  EXPECT_EQ(client->out().find("[state] open TipsWindow", before), std::string::npos)
      << client->out().substr(before);
  client->Stop(SIGTERM, 30s);
}

TEST_F(TownRunTest, ThreeFailedReconnectionsReturnToTheLogin) {
  LocalServers servers(dir / "servers", {"--refuse-after-drop", "5"});
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/town-reconnect.txt");
  ASSERT_TRUE(client->WaitForOut(kSigned, kLimit)) << client->out() << client->err();
  const std::size_t before = client->out().size();
  ASSERT_TRUE(servers.process().Signal(SIGUSR1));
  const bool login = WaitAfter(*client, before, "[state] stage LoginStage\n");
  client->Stop(SIGTERM, 30s);
  EXPECT_TRUE(login) << client->out() << client->err();
}

}  // namespace
}  // namespace varnos::e2e
