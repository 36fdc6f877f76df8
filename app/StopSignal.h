#pragma once

#include <atomic>
#include <chrono>

namespace varnos {

// A stop asked for by SIGINT, SIGTERM or SIGHUP (a closed terminal), or by Request. Waits end as
// soon as a stop arrives, also one that arrives just before the wait starts. One installed at a
// time; its destructor gives the signals their default actions back.
class StopSignal {
 public:
  using Clock = std::chrono::steady_clock;

  StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;
  ~StopSignal();

  // Catches the signals; false when they could not be caught (errno set).
  bool Install();
  bool requested() const { return requested_.load(); }
  // Safe inside a signal handler and from any thread.
  void Request();
  // Sleeps until the deadline or a stop, whichever comes first; true when stopped. A
  // descriptor `alsoFd` (when not -1) that becomes readable ends the sleep too (false).
  bool WaitUntil(Clock::time_point deadline, int alsoFd = -1);

 private:
  std::atomic<bool> requested_{false};
  int wake_[2] = {-1, -1};  // a byte in the pipe wakes a wait
  bool installed_ = false;
};

}  // namespace varnos
