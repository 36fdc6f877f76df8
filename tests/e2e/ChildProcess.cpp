/*
 * Starts a program with its stdout and stderr on two pipes and gathers what it writes in out_ and
 * err_. Nothing reads in the background: output moves only while a wait or Stop runs ReadSome,
 * which serves both pipes so that the program can't block on the one nobody is waiting for. A
 * positive pid_ means a child not yet reaped.
 */
#include "tests/e2e/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace varnos::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Reads at most 4096 bytes per call. A hangup also leads to a read, because bytes may still be
// queued; only a read of 0 or a real error closes the pipe. The -1 then makes poll skip that
// entry.
void Drain(const pollfd& p, int& fd, std::string& into) {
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

int Remaining(Clock::time_point end) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // All strings are in place before their pointers are taken; a later push_back could move them
  // and leave argv dangling.
  std::vector<std::string> copies;
  copies.push_back(program);
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  ::close(err[1]);
  outFd_ = out[0];
  errFd_ = err[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) Stop(SIGKILL, std::chrono::seconds(5));
  if (outFd_ >= 0) ::close(outFd_);
  if (errFd_ >= 0) ::close(errFd_);
}

bool ChildProcess::ReadSome(int ms) {
  if (outFd_ < 0 && errFd_ < 0) return false;
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (::poll(fds, 2, ms) < 0) return errno == EINTR;
  Drain(fds[0], outFd_, out_);
  Drain(fds[1], errFd_, err_);
  return true;
}

// `in` refers to out_ or err_ itself, so each ReadSome extends the text being searched.
bool ChildProcess::WaitFor(const std::string& text, const std::string& in,
                           std::chrono::milliseconds limit, std::size_t from) {
  const Clock::time_point end = Clock::now() + limit;
  while (in.find(text, from) == std::string::npos) {
    const int left = Remaining(end);
    if (left == 0 || !ReadSome(left)) return in.find(text, from) != std::string::npos;
  }
  return true;
}

bool ChildProcess::WaitForOut(const std::string& text, std::chrono::milliseconds limit,
                              std::size_t from) {
  return WaitFor(text, out_, limit, from);
}

bool ChildProcess::WaitForErr(const std::string& text, std::chrono::milliseconds limit) {
  return WaitFor(text, err_, limit);
}

int ChildProcess::Stop(int signal, std::chrono::milliseconds limit) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  const Clock::time_point end = Clock::now() + limit;
  bool killed = false;
  for (;;) {
    int status = 0;
    rusage usage{};
    pid_t done = ::wait4(pid_, &status, WNOHANG, &usage);
    if (done == pid_) {
      auto micros = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
      };
      cpuTime_ = micros(usage.ru_utime) + micros(usage.ru_stime);
      peakResidentKb_ = usage.ru_maxrss;
      // What it wrote before it ended is still in the pipes.
      while (ReadSome(0) && (outFd_ >= 0 || errFd_ >= 0)) {
      }
      // Forgets the reaped pid, so that a later Signal or the destructor can't hit another process
      // that got the same number.
      pid_ = -1;
      return killed ? -1 : status;
    }
    if (done < 0 && errno != EINTR) {
      pid_ = -1;
      return -1;
    }
    // Past the limit SIGKILL goes out once, and the loop goes on until the child is reaped.
    if (!killed && Remaining(end) == 0) {
      ::kill(pid_, SIGKILL);
      killed = true;
    }
    // With both pipes closed ReadSome returns at once, so the sleep keeps this loop from spinning.
    if (!ReadSome(20)) ::usleep(20 * 1000);
  }
}

bool ChildProcess::Signal(int signal) const { return pid_ > 0 && ::kill(pid_, signal) == 0; }

}  // namespace varnos::e2e
