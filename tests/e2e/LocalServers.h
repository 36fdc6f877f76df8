#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/ChildProcess.h"

namespace varnos::e2e {

// The stand-in servers started on free loopback ports with their database in `dataDir`.
class LocalServers {
 public:
  // `options` are further options of the server's command line.
  explicit LocalServers(const std::filesystem::path& dataDir,
                        const std::vector<std::string>& options = {});

  bool ready() const { return gamePort_ > 0; }
  std::string webUrl() const { return Url(webPort_); }
  std::string assetUrl() const { return Url(assetPort_); }
  int webPort() const { return webPort_; }
  ChildProcess& process() { return *process_; }

 private:
  static std::string Url(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  std::unique_ptr<ChildProcess> process_;
  int webPort_ = 0, assetPort_ = 0, gamePort_ = 0;
};

}  // namespace varnos::e2e
