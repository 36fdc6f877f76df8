// The real client's mail box and glory war against the real stand-in servers: the welcome
// mail's gift taken through the minimap's mail button, then a glory war from the minimap's
// glory hall to the win and back to the town.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/LocalServers.h"
#include "tests/e2e/StateLog.h"
#include "tests/support/base/StorageFixtures.h"

namespace varnos::e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kLimit = 120s;  // the sanitizer build is slow on a loaded machine

// The state lines without the bag's and the living mobs' (in the frame the change lands, among the
// others). Where a request's answer travels while windows close or further presses go out, the
// lines from the request up to the line that must follow them all are compared in sorted order: the
// join up to the waiting window, the panel's first request up to its opening wave, the first press
// up to the result and the end up to the town's map.
std::string SteadyLines(const std::string& lines) {
  std::istringstream in(lines);
  std::vector<std::string> kept;
  for (std::string line; std::getline(in, line);)
    if (!line.starts_with("[state] bag ") && !line.starts_with("[state] mobs "))
      kept.push_back(line);
  for (auto [from, to] : {std::pair{"send cGloryWarJoin", "open GloryWaitWindow"},
                          std::pair{"send cGloryWarReady", "recv sGloryWarAddMob"},
                          std::pair{"send cGloryWarOpType", "recv sGloryWarWin"},
                          std::pair{"send cGloryWarEnd", "map Scene1"}}) {
    auto first = std::find(kept.begin(), kept.end(), std::string("[state] ") + from);
    std::sort(first, std::find(first, kept.end(), std::string("[state] ") + to));
  }
  std::string out;
  for (const std::string& line : kept) out += line + "\n";
  return out;
}

class SocialRunTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dir / "client"); }

  std::unique_ptr<ChildProcess> Client(LocalServers& servers, const std::string& input) {
    return std::make_unique<ChildProcess>(
        VARNOS_EXECUTABLE,
        std::vector<std::string>{"--headless", "--data-dir", (dir / "client").string(),
                                 "--web-server", servers.webUrl(), "--asset-server",
                                 servers.assetUrl(), "--input", Source(input), "--log-state"});
  }

  engine::testing::TempFolder dir;
};

// The gift is granted by the server and the box asked for again after the claim. The war's
// match and map come on the heartbeats; its result opens the win window, whose close button
// ends the war, and the server's map change brings the player back to the town.
TEST_F(SocialRunTest, ANewPlayerTakesTheMailGiftThenWinsAGloryWar) {
  LocalServers servers(dir / "servers");
  ASSERT_TRUE(servers.ready()) << servers.process().err();
  std::unique_ptr<ChildProcess> client = Client(servers, "input/mail-glory.txt");
  const std::string ended = "[state] send cGloryWarEnd\n", back = "[state] map Scene1\n";
  bool done = client->WaitForOut(ended, kLimit);
  const std::size_t end = client->out().find(ended);
  if (done) {
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (client->out().find(back, end) == std::string::npos &&
           std::chrono::steady_clock::now() < until)
      client->WaitForOut("\x01", 200ms);
    done = client->out().find(back, end) != std::string::npos;
  }
  client->Stop(SIGTERM, 30s);
  ASSERT_TRUE(done) << client->out() << client->err();
  // The lines up to the town's map built again after the war.
  const std::string out = client->out();
  const std::string lines = StateLines(out.substr(0, out.find(back, end) + back.size()), "");
  // The gift's items reach the bag after the claim; the opening wave lands on the war map.
  EXPECT_NE(lines.find("[state] bag 3001 2\n", lines.find("[state] send cMailOperate\n")),
            std::string::npos);
  EXPECT_NE(lines.find("[state] mobs 2\n", lines.find("[state] recv sGloryWarAddMob\n")),
            std::string::npos);
  ExpectStateLog(SteadyLines(lines), "expected/mail-glory.log");
}

}  // namespace
}  // namespace varnos::e2e
