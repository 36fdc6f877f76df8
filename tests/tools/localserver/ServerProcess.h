/*
 * Runs the server as a child process for a test. The constructor spawns it and polls for the ready
 * file, which also names the game port; Stop signals the child and reaps it, and the destructor
 * kills one that still runs.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/File.h"

extern char** environ;

namespace varnos::testing {

// The server program on a data folder, started and waited for until it listens.
class ServerProcess {
 public:
  ServerProcess(const std::filesystem::path& folder, std::vector<std::string> extra = {}) {
    ready_ = (folder / "ready").string();
    // A file left by an earlier run would end the wait at once and give an old port.
    std::filesystem::remove(ready_);
    std::vector<std::string> args{
        VARNOS_LOCALSERVER,         "--ready-file", ready_,           "--data-dir",
        (folder / "data").string(), "--assets",     VARNOS_ASSETS_DIR};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    // These pointers lead into args, which must not change until the spawn is done.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid = 0;
    std::optional<std::string> ports;
    // Waits up to 2000 x 10 ms, 20 seconds; gamePort stays 0 if no port was read.
    for (int i = 0; i < 2000 && pid && !(ports = engine::File::ReadAll(ready_)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (ports && ports->find("game_port=") != std::string::npos)
      gamePort = std::stoi(ports->substr(ports->find("game_port=") + 10));
  }
  ~ServerProcess() {
    if (pid > 0) Stop(SIGKILL);
  }
  // The wait status.
  int Stop(int signal) {
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    // Keeps the destructor from signalling a process that is already reaped.
    pid = 0;
    return status;
  }

  pid_t pid = 0;
  int gamePort = 0;

 private:
  std::string ready_;
};

}  // namespace varnos::testing
