// The real client against the real stand-in servers: the leading partner's cell on the main play
// screen opens the partner window, which the player closes again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 90s;  // the sanitizer build is slow on a loaded machine
const std::string kClosed = "[state] close PartnerWindow\n";

TEST(PartnerRunTest, TheLeadPartnersCellOpensItsWindow) {
  engine::testing::TempFolder dir;
  LocalServers servers(dir.path() / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::filesystem::create_directories(dir.path() / "client");
  ChildProcess client(VARNOS_EXECUTABLE,
                      std::vector<std::string>{
                          "--headless", "--data-dir", (dir.path() / "client").string(),
                          "--web-server", servers.webUrl(), "--asset-server", servers.assetUrl(),
                          "--input", Source("input/partner-window.txt"), "--log-state"});
  const bool closed = client.WaitForOut(kClosed, kLimit);
  const int status = client.Stop(SIGTERM, 30s);
  ASSERT_TRUE(closed) << client.out() << client.err();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << client.err();
  const std::string lines = StateLines(client.out(), kClosed);
  const std::size_t open = lines.find("[state] open PartnerWindow\n");
  ASSERT_NE(open, std::string::npos) << lines;
  // Every partner of the new player arrived whole.
  EXPECT_LT(lines.find("[state] recv sLoadPartner\n"), open) << lines;
  EXPECT_EQ(lines.find("(malformed)"), std::string::npos) << lines;
  // The window's own pieces exist in the running client: no window or template is missing.
  EXPECT_EQ(client.err().find("Can not find the path = PartnerWindow"), std::string::npos)
      << client.err();
  EXPECT_EQ(client.err().find("[Error] PartnerWindow"), std::string::npos) << client.err();
}

}  // namespace
}  // namespace varnos::e2e
