// The real client against the real stand-in servers: the leading partner's cell on the main play
// screen opens the partner window, which the player closes again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  const ScriptRun run =
      RunScript(servers, dir.path() / "client", "input/partner-window.txt", kClosed, kLimit);
  ASSERT_TRUE(run.reached) << run.out << run.err;
  EXPECT_TRUE(run.exitedCleanly()) << run.status << run.err;
  const std::string lines = StateLines(run.out, kClosed);
  const std::size_t open = lines.find("[state] open PartnerWindow\n");
  ASSERT_NE(open, std::string::npos) << lines;
  // Every partner of the new player arrived whole.
  EXPECT_LT(lines.find("[state] recv sLoadPartner\n"), open) << lines;
  EXPECT_EQ(lines.find("(malformed)"), std::string::npos) << lines;
  // The window's own pieces exist in the running client: no window or template is missing.
  EXPECT_EQ(run.err.find("Can not find the path = PartnerWindow"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[Error] PartnerWindow"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace varnos::e2e
