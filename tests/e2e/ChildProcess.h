#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace varnos::e2e {

// A program started with its stdout and stderr read back, stopped and reaped when it goes.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills what still runs.
  ~ChildProcess();

  bool started() const { return pid_ > 0; }
  // Reads until stdout holds the text (at or after `from`), the outputs end or the limit passes;
  // true when it does.
  bool WaitForOut(const std::string& text, std::chrono::milliseconds limit, std::size_t from = 0);
  bool WaitForErr(const std::string& text, std::chrono::milliseconds limit);
  // Sends the signal and reads both outputs until the program ends; its waitpid status, or -1
  // when it had to be killed after the limit.
  int Stop(int signal, std::chrono::milliseconds limit);
  // Sends the signal and goes on; false when the program is gone.
  bool Signal(int signal) const;
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }
  // The user and system time the program used, once Stop has reaped it.
  std::chrono::microseconds cpuTime() const { return cpuTime_; }
  // Its peak resident memory in KiB, once Stop has reaped it.
  long peakResidentKb() const { return peakResidentKb_; }

 private:
  bool WaitFor(const std::string& text, const std::string& in, std::chrono::milliseconds limit,
               std::size_t from = 0);
  // One poll of both outputs for at most `ms`; false once both have ended.
  bool ReadSome(int ms);

  pid_t pid_ = -1;
  int outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
  std::chrono::microseconds cpuTime_{0};
  long peakResidentKb_ = 0;
};

}  // namespace varnos::e2e
