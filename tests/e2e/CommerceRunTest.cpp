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
// The advert's money: the first attribute after the advert was reported.
const std::string kAdvert = "[state] send cViewAd\n";
const std::string kAttribute = "[state] recv sUserAttr\n";

// Where the lines end once the advert is paid, or npos.
std::size_t AdvertPaidEnd(const std::string& lines) {
  const std::size_t advert = lines.find(kAdvert);
  if (advert == std::string::npos) return std::string::npos;
  const std::size_t paid = lines.find(kAttribute, advert);
  return paid == std::string::npos ? paid : paid + kAttribute.size();
}

// The state lines up to the advert's money, without the bag's (in the frame the bag changed,
// among the others).
std::string LinesToAdvertPaid(const std::string& out) {
  std::istringstream in(StateLines(out, ""));
  std::string lines;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("[state] bag ")) lines += line + "\n";
  const std::size_t end = AdvertPaidEnd(lines);
  return end == std::string::npos ? lines : lines.substr(0, end);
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
  while (AdvertPaidEnd(StateLines(client.out(), "")) == std::string::npos &&
         std::chrono::steady_clock::now() < end)
    client.WaitForOut("\x01", 100ms);  // never written: just reads meanwhile
  const int status = client.Stop(SIGTERM, 30s);
  ASSERT_NE(AdvertPaidEnd(StateLines(client.out(), "")), std::string::npos)
      << client.out() << client.err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client.err();
  const std::string got = LinesToAdvertPaid(client.out());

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
