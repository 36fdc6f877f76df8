// The real client's commerce in the first town against the real stand-in servers: the recharge
// screen opened from the bag, a payment through the payment app's stand-in that the game server
// credits, a rewarded advert and the first recharge award claimed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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

constexpr auto kLimit = 120s;  // the sanitizer build is slow on a loaded machine
// The payment's two attributes, the award's gold, then the advert's money.
const std::string kAttribute = "[state] recv sUserAttr\n";
constexpr std::size_t kAdvertPaid = 4;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The state lines up to and with the n-th `last`, without the lines that come on a clock: the
// bag's (in the frame the bag changed, among the others), the resource toast's (it closes after
// its time) and the waiting window's (a fast answer closes it within the frame it opened in).
std::string LinesTo(const std::string& out, const std::string& last, std::size_t n) {
  std::istringstream in(StateLines(out, ""));
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("[state] bag ") &&
        line.find("ResourcesAchieveWindow") == std::string::npos)
      lines += line + "\n";
  std::size_t at = 0;
  for (std::size_t i = 0; i < n && at != std::string::npos; ++i) {
    at = lines.find(last, at);
    if (at != std::string::npos) at += last.size();
  }
  return at == std::string::npos ? lines : lines.substr(0, at);
}

TEST(CommerceRunTest, APlayerPaysWatchesAnAdvertAndClaimsARechargeAward) {
  engine::testing::TempFolder dir;
  std::filesystem::create_directories(dir / "client");
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  ChildProcess client(VARNOS_EXECUTABLE,
                      {"--headless", "--data-dir", (dir / "client").string(), "--web-server",
                       servers.webUrl(), "--asset-server", servers.assetUrl(), "--input",
                       Source("input/recharge.txt"), "--log-state"});
  const auto end = std::chrono::steady_clock::now() + kLimit;
  while (Count(StateLines(client.out(), ""), kAttribute) < kAdvertPaid &&
         std::chrono::steady_clock::now() < end)
    client.WaitForOut("\x01", 100ms);  // never written: just reads meanwhile
  const int status = client.Stop(SIGTERM, 30s);
  ASSERT_GE(Count(StateLines(client.out(), ""), kAttribute), kAdvertPaid)
      << client.out() << client.err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client.err();
  const std::string got = LinesTo(client.out(), kAttribute, kAdvertPaid);

  const std::string expectedFile = Source("expected/recharge.log");
  if (const char* update = std::getenv("VARNOS_UPDATE_E2E"); update && *update == '1') {
    ASSERT_TRUE(engine::File::WriteAtomic(expectedFile, got));
    GTEST_SKIP() << "rewrote " << expectedFile;
  }
  std::optional<std::string> expected = engine::File::ReadAll(expectedFile);
  ASSERT_TRUE(expected) << "missing " << expectedFile << " (VARNOS_UPDATE_E2E=1 writes it)";
  EXPECT_EQ(got, *expected);
  // The server took the payment, the advert and the award: none of them was refused.
  std::istringstream log(servers.process().err());
  for (std::string line; std::getline(log, line);)
    for (const char* tag : {"cWeChatPay", "cViewAd", "cQueryRecharge", "cRechargeAward"})
      if (line.find(std::string(" ") + tag + " ") != std::string::npos) {
        EXPECT_EQ(line.find("refused"), std::string::npos) << line;
      }
}

}  // namespace
}  // namespace varnos::e2e
