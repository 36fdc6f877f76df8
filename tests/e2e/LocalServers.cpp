#include "tests/e2e/LocalServers.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace varnos::e2e {

LocalServers::LocalServers(const std::filesystem::path& dataDir,
                           const std::vector<std::string>& options) {
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path ready = dataDir / "ready";
  // A server started before on this folder left its ports there.
  std::filesystem::remove(ready);
  std::vector<std::string> args = {"--ready-file",   ready.string(), "--data-dir",
                                   dataDir.string(), "--assets",     VARNOS_ASSETS};
  args.insert(args.end(), options.begin(), options.end());
  process_ = std::make_unique<ChildProcess>(VARNOS_LOCALSERVER, args);
  if (!process_->started()) return;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream in(ready);
    std::string line;
    int web = 0, asset = 0, game = 0;
    while (std::getline(in, line)) {
      std::istringstream value(line.substr(line.find('=') + 1));
      if (line.starts_with("web_port=")) value >> web;
      if (line.starts_with("asset_port=")) value >> asset;
      if (line.starts_with("game_port=")) value >> game;
    }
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

}  // namespace varnos::e2e
