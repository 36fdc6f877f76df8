// The real executable, started as a user would start it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/File.h"
#include "tests/support/base/StorageFixtures.h"

// POSIX leaves this declaration to the program. Passing it to posix_spawn gives the child the
// environment of the test.
extern char** environ;

namespace {

using engine::File;
using engine::testing::TempFolder;

// Runs the executable with its stdout and stderr on pipes and gathers both as text. The object
// owns the read ends, which are -1 once closed, and pid_ is above zero only while a process is
// still to be reaped. Copying is off because two owners would close the same descriptors and wait
// for the same process.
class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    int out[2], err[2];
    // O_CLOEXEC keeps the pipe ends themselves out of the child. The copies that the dup2 actions
    // put on 1 and 2 do not carry the flag, so those stay open there.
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
    // argv needs pointers to writable text, so they point into these copies, which stay unchanged
    // and alive until the spawn is done. The loop must go by reference, or each pointer would
    // dangle after its pass.
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
      ADD_FAILURE() << "cannot start " << exe;
      // The pid is unspecified after a failed spawn; -1 keeps the destructor from killing some
      // other process.
      pid_ = -1;
    }
    // With the parent's write ends closed next, only the child's side holds them, so both streams
    // end when it exits. One kept open here would leave Wait polling for ever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  // A failed ASSERT can leave a test while its child still runs. It is killed and then reaped, so
  // neither a process nor a zombie stays behind. After a Wait only descriptors can be left to
  // close.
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
      // Both streams are polled together, because a child blocked on the full pipe of one would
      // never get on with the other. poll skips a negative descriptor, so a stream that has ended
      // can keep its place in the array.
      pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) return false;
      Drain(fds[0], out_, stdout_);
      Drain(fds[1], err_, stderr_);
    }
    return !text.empty() && stderr_.find(text) != std::string::npos;
  }
  // The exit status as waitpid gives it.
  int Wait() {
    // The empty text matches nothing, so this reads until both streams end. It comes before
    // waitpid because a child with more output than a pipe holds would block in its write and
    // never exit.
    ReadUntil("");
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // A reaped pid can be given to a new process, so the destructor must not signal it again.
    pid_ = -1;
    return status;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  const std::string& out() const { return stdout_; }
  const std::string& err() const { return stderr_; }

 private:
  // Does one read of at most 4096 bytes, which does not block because poll has reported the
  // descriptor. A hang-up counts as ready too: the read then returns what is left, or 0 at the
  // end. The end, or an error other than EINTR, closes the stream and sets the caller's descriptor
  // to -1, which is what lets the loop in ReadUntil finish.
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
  // A path that exists but is no folder, for the cases that need one.
  void SetUp() override { ASSERT_TRUE(File::WriteAtomic(dir / "file", "x")); }
  std::string data() const { return (dir / "data").string(); }
  // The packed sample content; runs only read it.
  std::vector<std::string> Folders() const {
    return {"--headless", "--data-dir", data(), "--assets", VARNOS_ASSETS_DIR};
  }
  // A copy of the packed sample content with the files given replaced (empty text: removed).
  std::string AssetsWith(const std::string& name,
                         const std::vector<std::pair<std::string, std::string>>& files) const {
    const std::filesystem::path copy = dir / name;
    std::filesystem::copy(VARNOS_ASSETS_DIR, copy, std::filesystem::copy_options::recursive);
    for (const auto& [file, text] : files) {
      if (text.empty()) {
        // remove_all takes a whole folder as well as a single file, so an entry such as
        // Resources/UIPrefab removes everything below it.
        std::filesystem::remove_all(copy / file);
      } else {
        EXPECT_TRUE(File::WriteAtomic(copy / file, text));
      }
    }
    return copy.string();
  }

  TempFolder dir;
};

struct RunCase {
  std::vector<std::string> args;
  int exitCode;
  std::string says;  // on stderr, or on stdout for --help
};

void ExpectRuns(const std::vector<std::string>& folders, const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    std::vector<std::string> args = folders;  // later options win
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string trace;
    for (const std::string& a : c.args) trace += a + " ";
    SCOPED_TRACE(trace);
    Child child(args);
    int status = child.Wait();
    // A child ended by a signal has no exit code, so the case stops here instead of comparing a
    // meaningless one.
    ASSERT_TRUE(WIFEXITED(status)) << child.err();
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << child.err();
    // front() needs at least one argument in each case, and --help is recognised only when it
    // comes first.
    const std::string& said = c.args.front() == "--help" ? child.out() : child.err();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
}

// Exit code 0 stands for a finished run or the help, 2 for a command line that cannot be used and
// 1 for a data folder that cannot serve. The long --frames value has more digits than a 64-bit
// integer can hold, so it must be refused and not wrapped round or cut short.
TEST_F(VarnoskelmarRunTest, ExitCodesAndMessagesOfARun) {
  const std::string file = (dir / "file").string();
  const std::string absent = (dir / "absent").string();
  const std::string folder = dir.path().string();
  ExpectRuns(Folders(),
             {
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
                 {{"--frames", "1", "--input", absent}, 2, "--input cannot read '" + absent + "'"},
                 {{"--frames", "1", "--input", folder},
                  2,
                  "--input cannot read '" + folder + "': it is a folder"},
             });
}

// What the client cannot start without stops it with exit code 1, naming what is missing.
TEST_F(VarnoskelmarRunTest, AssetsItCannotStartWithoutStopItNamingWhatIsMissing) {
  const std::string file = (dir / "file").string();
  const std::string absent = (dir / "absent").string();
  const std::string empty = (dir / "empty").string();
  ASSERT_TRUE(File::CreateDirectories(empty));
  const std::string noUi = AssetsWith("no-ui", {{"Resources/UIPrefab", ""}});
  // A lone brace is JSON that breaks off: the file is present, so the run gets past the check for
  // missing files and fails when the template is used.
  const std::string brokenUi =
      AssetsWith("broken-ui", {{"Resources/UIPrefab/UIRoot.template.json", "{"}});
  const std::string brokenStage =
      AssetsWith("broken-stage", {{"Resources/Stage/LaunchStage.template.json", "{"}});
  const std::string cannotFind = "cannot find the assets in '";
  const std::string uiRoot = "Resources/UIPrefab/UIRoot.template.json (the UI root template)";
  // The shared options leave out --assets, since each case brings its own.
  ExpectRuns(
      {"--headless", "--data-dir", data()},
      {
          {{"--frames", "1", "--assets", absent}, 1, cannotFind + absent + "': it does not exist"},
          {{"--frames", "1", "--assets", file}, 1, cannotFind + file + "': it is not a folder"},
          {{"--frames", "1", "--assets", empty},
           1,
           cannotFind + empty +
               "': it lacks .packed (the packer's marker); VersionNum.txt "
               "(the packaged version table); " +
               uiRoot},
          // The unpacked content, an easy slip.
          {{"--frames", "1", "--assets", VARNOS_CONTENT_DIR}, 1, "it lacks .packed"},
          {{"--frames", "1", "--assets", noUi}, 1, cannotFind + noUi + "': it lacks " + uiRoot},
          {{"--frames", "3", "--assets", brokenUi}, 1, "cannot start: the UI root cannot be made"},
          {{"--frames", "3", "--assets", brokenStage},
           1,
           "cannot start: the launch stage cannot be made"},
      });
}

// --frames alone runs flat out; with --fps the frames keep the rate asked, save those that run
// at once for work the frame before left them (the launch stage's first steps here).
TEST_F(VarnoskelmarRunTest, FramesWithARateArePaced) {
  std::vector<std::string> args = Folders();
  args.insert(args.end(), {"--frames", "10", "--fps", "20"});
  // The time taken includes start-up and shutdown, which can only add to it, as can a busy
  // machine. So the test sets a lower bound and no upper one: 1000 / 20 = 50 ms a wait, and (9 -
  // 4) * 50 = 250 ms.
  const auto start = std::chrono::steady_clock::now();
  Child child(args);
  const int status = child.Wait();
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << child.err();
  EXPECT_NE(child.err().find("stopped after 10 frames"), std::string::npos) << child.err();
  // Nine waits of 50 ms between ten frames, of which the start's early frames (at most four
  // here) skip theirs.
  EXPECT_GE(took, std::chrono::milliseconds(250));
}

TEST_F(VarnoskelmarRunTest, StopSignalsEndARunCleanly) {
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    std::vector<std::string> args = Folders();
    args.insert(args.end(), {"--fps", "1"});
    Child child(args);
    // The signal is held back until this line appears, by which time the test counts on the
    // handlers being in place. An earlier one could end the child by the signal's default action,
    // and WIFEXITED would be false.
    ASSERT_TRUE(child.ReadUntil("varnoskelmar: data in")) << child.err();
    child.Signal(signal);
    int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(child.err().find("varnoskelmar: stopped after "), std::string::npos) << child.err();
  }
}

}  // namespace
