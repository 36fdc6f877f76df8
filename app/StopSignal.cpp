/*
 * Turns signals into a flag plus a byte in a pipe, so that a thread asleep in WaitUntil wakes at
 * once. The handler finds its object through one global pointer and calls the same Request that
 * other code may call. The flag is what counts; the byte just ends the sleep.
 */
#include "app/StopSignal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace varnos {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<StopSignal*> gInstalled{nullptr};
static_assert(std::atomic<StopSignal*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

void OnSignal(int) {
  // Request may call write, which can change errno under the code that was interrupted.
  const int saved = errno;
  if (StopSignal* stop = gInstalled.load()) stop->Request();
  errno = saved;
}

}  // namespace

StopSignal::StopSignal() {
  // Non-blocking, so that a handler cannot hang on a full pipe and the draining read ends once the
  // pipe is empty.
  if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
}

StopSignal::~StopSignal() {
  if (installed_) {
    for (int s : kSignals) std::signal(s, SIG_DFL);
    StopSignal* self = this;
    // Clears the pointer only while it still names this object.
    gInstalled.compare_exchange_strong(self, nullptr);
  }
  for (int fd : wake_) {
    if (fd >= 0) ::close(fd);
  }
}

bool StopSignal::Install() {
  // Set before the handlers, so that the first signal already finds its target.
  gInstalled.store(this);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) {
    if (::sigaction(s, &action, nullptr) != 0) return false;
  }
  installed_ = true;
  return true;
}

void StopSignal::Request() {
  // The flag goes first: a waiter woken by the byte must find it set.
  requested_.store(true);
  if (wake_[1] >= 0) {
    const char byte = 1;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &byte, 1);
  }
}

bool StopSignal::WaitUntil(Clock::time_point deadline, int alsoFd) {
  for (;;) {
    if (requested()) return true;
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec timeout{static_cast<std::time_t>(ns / 1'000'000'000),
                     static_cast<long>(ns % 1'000'000'000)};
    // Without a pipe a signal still cuts the sleep short (EINTR); only Request from another
    // thread waits for the deadline.
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {alsoFd, POLLIN, 0}};
    if (wake_[0] < 0 && alsoFd < 0) {
      ::nanosleep(&timeout, nullptr);
      continue;
    }
    // After a timeout or EINTR the top of the loop decides again from flag and clock.
    if (::ppoll(fds, 2, &timeout, nullptr) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      char drain[64];
      while (::read(wake_[0], drain, sizeof drain) > 0) {
      }
    }
    if (fds[1].revents != 0 && !requested()) return false;
  }
}

}  // namespace varnos
