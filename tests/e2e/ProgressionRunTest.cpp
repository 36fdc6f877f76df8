// The real client against the real stand-in servers in the first town: the login loads the
// progression lists, the profile's handbook button opens the handbook over the loaded list, and
// the achievement browser opened from the profile asks the server for each tab shown and closes
// its waiting window on the answer.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
// The login's list, then the answer of each of the two tabs shown.
const std::string kAnswer = "[state] recv sLoadAchievement\n";
constexpr int kAnswers = 3;

TEST(ProgressionRunTest, TheLoginLoadsTheProgressionAndEachAchievementTabAsksTheServer) {
  engine::testing::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "client");
  LocalServers servers(dir.path() / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  ChildProcess client(VARNOS_EXECUTABLE,
                      std::vector<std::string>{
                          "--headless", "--data-dir", (dir.path() / "client").string(),
                          "--web-server", servers.webUrl(), "--asset-server", servers.assetUrl(),
                          "--input", Source("input/progression-windows.txt"), "--log-state"});
  // The second tab's answer ends the run.
  const auto end = std::chrono::steady_clock::now() + kLimit;
  std::size_t last = std::string::npos;
  while (std::chrono::steady_clock::now() < end) {
    int seen = 0;
    for (std::size_t at = client.out().find(kAnswer); at != std::string::npos && seen < kAnswers;
         at = client.out().find(kAnswer, at + 1))
      if (++seen == kAnswers) last = at;
    if (last != std::string::npos) break;
    client.WaitForOut("\x01", 200ms);
  }
  client.Stop(SIGTERM, 30s);
  ASSERT_NE(last, std::string::npos) << client.out() << client.err();
  const std::string all = StateLines(client.out().substr(0, last + kAnswer.size()), "");
  // Compared up to the browser's first query (its window opened before it); then the tab's query
  // and the answers after each.
  const std::string kQuery = "[state] send cAchievementQuery\n";
  const std::size_t first = all.find(kQuery);
  const std::size_t tab = first == std::string::npos ? first : all.find(kQuery, first + 1);
  ASSERT_NE(tab, std::string::npos) << all;
  const std::string got = all.substr(0, first + kQuery.size());
  EXPECT_NE(got.find("[state] open AchievementWindow\n"), std::string::npos) << all;
  EXPECT_NE(all.find(kAnswer, first), std::string::npos) << all;
  EXPECT_NE(all.find(kAnswer, tab), std::string::npos) << all;

  const std::string expectedFile = Source("expected/progression-windows.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
  // The login's progression lists were taken.
  for (const char* tag :
       {"sLoadChallenge", "sLoadAchievement", "sLoadHandbook", "sLoadTitle", "sLoadTechTree"})
    EXPECT_NE(got.find(std::string("[state] recv ") + tag + "\n"), std::string::npos) << tag;
}

}  // namespace
}  // namespace varnos::e2e
