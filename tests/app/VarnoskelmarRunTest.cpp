// The real executable, started as a user would start it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/base/File.h"
#include "tests/support/base/StorageFixtures.h"

extern char** environ;

namespace {

using engine::File;
using engine::testing::TempFolder;

class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> argv;
    std::string exe = VARNOS_EXECUTABLE;
    argv.push_back(exe.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      ADD_FAILURE() << "cannot start " << exe;
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (out_ >= 0) ::close(out_);
    if (err_ >= 0) ::close(err_);
  }

  // Reads both outputs until stderr holds the text or both end; true when it does.
  bool ReadUntil(const std::string& text) {
    while (out_ >= 0 || err_ >= 0) {
      if (!text.empty() && stderr_.find(text) != std::string::npos) return true;
      pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) return false;
      Drain(fds[0], out_, stdout_);
      Drain(fds[1], err_, stderr_);
    }
    return !text.empty() && stderr_.find(text) != std::string::npos;
  }
  // The exit status as waitpid gives it.
  int Wait() {
    ReadUntil("");
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  const std::string& out() const { return stdout_; }
  const std::string& err() const { return stderr_; }

 private:
  static void Drain(const pollfd& p, int& fd, std::string& into) {
    if (fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) return;
    char buffer[4096];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      into.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      ::close(fd);
      fd = -1;
    }
  }

  pid_t pid_ = -1;
  int out_ = -1, err_ = -1;
  std::string stdout_, stderr_;
};

class VarnoskelmarRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(File::CreateDirectories(assets()));
    ASSERT_TRUE(File::WriteAtomic(dir / "file", "x"));
  }
  std::string data() const { return (dir / "data").string(); }
  std::string assets() const { return (dir / "assets").string(); }
  std::vector<std::string> Folders() const { return {"--data-dir", data(), "--assets", assets()}; }

  TempFolder dir;
};

TEST_F(VarnoskelmarRunTest, ExitCodesAndMessagesOfARun) {
  const std::string file = (dir / "file").string();
  const std::string absent = (dir / "absent").string();
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string says;  // on stderr, or on stdout for --help
  };
  const Case cases[] = {
      {{"--frames", "0"}, 0, "stopped after 0 frames\n"},
      {{"--frames", "1"}, 0, "stopped after 1 frame\n"},
      {{"--frames", "2"}, 0, "stopped after 2 frames\n"},
      {{"--frames", "99999999999999999999999"}, 2, "--frames needs a whole number"},
      {{"--frames"}, 2, "--frames needs a value"},
      {{"bogus"}, 2, "unknown option 'bogus'"},
      {{"--help"}, 0, "usage: varnoskelmar"},
      {{"--frames", "1", "--data-dir", file},
       1,
       "cannot keep data in '" + file + "': it is not a folder"},
      {{"--frames", "1", "--data-dir", file + "/data"}, 1, "cannot keep data in"},
      {{"--frames", "1", "--assets", absent},
       1,
       "cannot find the assets in '" + absent + "': it does not exist"},
      {{"--frames", "1", "--assets", file}, 1, "cannot find the assets in"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = Folders();  // later options win
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
    Child child(args);
    int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << child.err();
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << child.err();
    const std::string& said = c.args.front() == "--help" ? child.out() : child.err();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

TEST_F(VarnoskelmarRunTest, StopSignalsEndARunCleanly) {
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    std::vector<std::string> args = Folders();
    args.insert(args.end(), {"--fps", "1"});
    Child child(args);
    ASSERT_TRUE(child.ReadUntil("varnoskelmar: data in")) << child.err();
    child.Signal(signal);
    int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(child.err().find("varnoskelmar: stopped after "), std::string::npos) << child.err();
  }
}

}  // namespace
