#include "tests/e2e/LocalServers.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/StateLog.h"

namespace varnos::e2e {

LocalServers::LocalServers(const std::filesystem::path& dataDir,
                           const std::vector<std::string>& options) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path ready = dataDir / "ready";
  // A server started before on this folder left its ports there.
  std::filesystem::remove(ready);
  std::vector<std::string> args = {"--ready-file",   ready.string(), "--data-dir",
                                   dataDir.string(), "--assets",     VARNOS_ASSETS};
  // Callers' options, such as "--die-on" with a tag, follow the fixed ones.
  args.insert(args.end(), options.begin(), options.end());
  process_ = std::make_unique<ChildProcess>(VARNOS_LOCALSERVER, args);
  // Failure throws nothing: here, or after the 20 seconds below, the ports stay 0, ready() is
  // false and process() can still be asked for its stderr.
  if (!process_->started()) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream in(ready);
    std::string line;
    int web = 0, asset = 0, game = 0;
    while (std::getline(in, line)) {
      // For "web_port=8080" the '=' is at 8, so the number is read from index 9.
      std::istringstream value(line.substr(line.find('=') + 1));
      if (line.starts_with("web_port=")) value >> web;
      if (line.starts_with("asset_port=")) value >> asset;
      if (line.starts_with("game_port=")) value >> game;
    }
    // The ports are stored only together, which lets ready() test gamePort_ alone; an incomplete
    // file is read afresh next round.
    if (web > 0 && asset > 0 && game > 0) {
      webPort_ = web;
      assetPort_ = asset;
      gamePort_ = game;
      return;
    }
    // Its log is read meanwhile, so that a full pipe never stalls it.
    process_->WaitForErr("\x01", std::chrono::milliseconds(20));
  }
}

bool ScriptRun::exitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

ScriptRun RunScript(const LocalServers& servers, const std::filesystem::path& clientDir,
                    const std::string& input, const std::string& until,
                    std::chrono::milliseconds limit) {
  std::filesystem::create_directories(clientDir);
  ChildProcess client(
      VARNOS_EXECUTABLE,
      {"--headless", "--data-dir", clientDir.string(), "--web-server", servers.webUrl(),
       "--asset-server", servers.assetUrl(), "--input", Source(input), "--log-state"});
  ScriptRun run;
  // A timeout still stops the client and returns its output, for the test's failure message.
  run.reached = client.WaitForOut(until, limit);
  run.status = client.Stop(SIGTERM, std::chrono::seconds(30));
  run.out = client.out();
  run.err = client.err();
  return run;
}

}  // namespace varnos::e2e
