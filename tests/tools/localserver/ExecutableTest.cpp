#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/base/File.h"
#include "platform/io/TcpSocket.h"
#include "tests/support/base/StorageFixtures.h"

extern char** environ;

namespace varnos::testing {
namespace {

// The program itself: it writes its ports once it listens and stops cleanly on either signal.
TEST(LocalServerExecutableTest, ReadyFileThenCleanStopOnSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    engine::testing::TempFolder folder;
    const std::string ready = (folder.path() / "ready").string();
    const std::string data = (folder.path() / "data").string();
    std::vector<std::string> args{VARNOS_LOCALSERVER, "--ready-file",   ready, "--data-dir", data,
                                  "--assets",         VARNOS_ASSETS_DIR};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);

    std::optional<std::string> ports;
    for (int i = 0; i < 2000 && !(ports = engine::File::ReadAll(ready)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(ports) << "no ready file";
    for (const char* key : {"web_port=", "asset_port=", "game_port="}) {
      const std::size_t at = ports->find(key);
      ASSERT_NE(at, std::string::npos) << *ports;
      const int port = std::stoi(ports->substr(at + std::string(key).size()));
      EXPECT_TRUE(engine::TcpSocket::Connect("127.0.0.1", port, std::chrono::seconds(5))) << key;
    }
    EXPECT_TRUE(engine::File::Exists(folder.path() / "data" / "localserver.sqlite3"));

    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << signal;
    EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
  }
}

}  // namespace
}  // namespace varnos::testing
