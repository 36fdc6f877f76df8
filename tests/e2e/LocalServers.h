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

// A headless client run of the input script `input` (a file of the e2e folder) against
// `servers`, its data in `clientDir`, stopped as a person would (SIGTERM, which saves) once its
// output holds `until` or `limit` passed.
struct ScriptRun {
  bool reached = false;  // `until` came
  int status = -1;       // as waitpid reports it
  std::string out, err;
  bool exitedCleanly() const;
};
ScriptRun RunScript(const LocalServers& servers, const std::filesystem::path& clientDir,
                    const std::string& input, const std::string& until,
                    std::chrono::milliseconds limit);

}  // namespace varnos::e2e
