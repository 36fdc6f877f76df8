// The real client against the real stand-in servers between fights: going to the background and
// back runs the idle cycle; the bounty keeper's board option opens the brave-task board, which
// asks the server for its lists, and the release dialog refuses a release without a release item
// and sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 120s;  // the sanitizer build is slow on a loaded machine
const std::string kClosed = "[state] close BraveTaskWindow\n";

TEST(IdleRunTest, TheBackgroundStartsTheIdleSpellBeforeTheSaveAndTheWayBackAsksForItsResult) {
  engine::testing::TempFolder dir;
  LocalServers servers(dir.path() / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const std::string kBack = "[state] recv sHungUpGet\n";
  const ScriptRun run =
      RunScript(servers, dir.path() / "client", "input/idle-cycle.txt", kBack, kLimit);
  ASSERT_TRUE(run.reached) << run.out << run.err;
  EXPECT_TRUE(run.exitedCleanly()) << run.status << run.err;
  const std::string lines = StateLines(run.out, kBack);
  const std::size_t town = lines.find("[state] stage TownStage\n");
  const std::size_t set = lines.find("[state] send cHungUpSet\n", town);
  const std::size_t save = lines.find("[state] send cLocalSave\n", set);
  const std::size_t get = lines.find("[state] send cHungUpGet\n", set);
  ASSERT_NE(town, std::string::npos) << lines;
  ASSERT_NE(set, std::string::npos) << lines;
  EXPECT_NE(save, std::string::npos) << lines;
  ASSERT_NE(get, std::string::npos) << lines;
  EXPECT_LT(save, get) << lines;
  // Nothing ran meanwhile: the result names no item and opens no award.
  EXPECT_EQ(lines.find("[state] open HangUpAwardWindow\n"), std::string::npos) << lines;
}

TEST(BraveRunTest, TheKeepersOptionOpensTheBoardWhichAsksTheServerForBothLists) {
  engine::testing::TempFolder dir;
  LocalServers servers(dir.path() / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  const ScriptRun run =
      RunScript(servers, dir.path() / "client", "input/brave-board.txt", kClosed, kLimit);
  ASSERT_TRUE(run.reached) << run.out << run.err;
  EXPECT_TRUE(run.exitedCleanly()) << run.status << run.err;
  const std::string lines = StateLines(run.out, kClosed);
  auto at = [&](const std::string& line, std::size_t from = 0) { return lines.find(line, from); };
  const std::size_t board = at("[state] open BraveTaskWindow\n");
  ASSERT_NE(board, std::string::npos) << lines;
  // The published list, then the release dialog that sends nothing, then the own list.
  const std::size_t pub = at("[state] recv sBraveTaskQuery\n", board);
  const std::size_t release = at("[state] open BraveTaskReleaseWindow\n", board);
  const std::size_t back = at("[state] close BraveTaskReleaseWindow\n", board);
  ASSERT_NE(pub, std::string::npos) << lines;
  ASSERT_NE(back, std::string::npos) << lines;
  EXPECT_LT(pub, release) << lines;
  EXPECT_EQ(lines.substr(release, back - release).find("send "), std::string::npos) << lines;
  EXPECT_NE(at("[state] recv sBraveTaskQuery\n", back), std::string::npos) << lines;
  EXPECT_EQ(lines.find("(malformed)"), std::string::npos) << lines;
  for (const char* window : {"BraveTaskWindow", "BraveTaskReleaseWindow"})
    EXPECT_EQ(run.err.find(std::string("Can not find the path = ") + window), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace varnos::e2e
