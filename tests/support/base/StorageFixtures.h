#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/Application.h"
#include "platform/base/CredentialStore.h"
#include "platform/base/Log.h"
#include "platform/base/Prefs.h"

namespace engine::testing {

// A fresh folder under /tmp for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnos-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Everything a test may store, of its own while it lives: a fresh data folder, and preferences
// and credentials in memory (stored accounts, settings, keys); the defaults again afterwards. A
// picture or a log drawn over it depends only on what the test stores itself.
class OwnStorage {
 public:
  OwnStorage() {
    Application::SetPersistentDataPath(data_.path().string());
    Prefs::UseMemory();
    CredentialStore::UseMemory();
  }
  OwnStorage(const OwnStorage&) = delete;
  OwnStorage& operator=(const OwnStorage&) = delete;
  ~OwnStorage() {
    Prefs::UseMemory();
    CredentialStore::UseMemory();
    Application::SetPersistentDataPath({});
  }
  const std::filesystem::path& data() const { return data_.path(); }

 private:
  TempFolder data_;
};

// A named pipe (FIFO) at a path, for code that must never wait on one. Opening a pipe to read
// waits for a writer: should a reader still be waiting after a few seconds, the pipe is opened
// to write and closed (the reader then sees an empty file) and the test fails, rather than
// hanging until its time-out.
class PipeAt {
 public:
  explicit PipeAt(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0644) != 0) {
      ADD_FAILURE() << "cannot make a pipe at " << path_;
      return;
    }
    watchdog_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      while (!done_) {
        if (wake_.wait_for(lock, std::chrono::seconds(5)) == std::cv_status::timeout) {
          // Succeeds only while a reader has the pipe open, or is waiting to.
          int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) {
            ::close(fd);
            waited_ = true;
          }
        }
      }
    });
  }
  PipeAt(const PipeAt&) = delete;
  PipeAt& operator=(const PipeAt&) = delete;
  ~PipeAt() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
    EXPECT_FALSE(waited_) << "a reader waited on the pipe " << path_;
  }

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool waited_ = false;
  std::thread watchdog_;
};

// Records what is logged while it lives, with stderr silenced.
class LogCapture {
 public:
  struct Record {
    std::string message;
    LogType type;
  };
  LogCapture() {
    wasOn_ = Log::stderrOn();
    Log::SetStderr(false);
    // Worker threads (sockets, web requests) log too.
    token_ = Log::AddCallback([this](const std::string& m, const std::string&, LogType t) {
      std::lock_guard lock(mutex_);
      records_.push_back({m, t});
    });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() {
    Log::RemoveCallback(token_);
    Log::SetStderr(wasOn_);
  }
  int Count(LogType type) const {
    int n = 0;
    for (const Record& r : records()) n += r.type == type;
    return n;
  }
  bool Mentions(const std::string& text) const {
    for (const Record& r : records()) {
      if (r.message.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A copy: a worker thread may add to the list meanwhile.
  std::vector<Record> records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Record> records_;
  Log::Token token_ = 0;
  bool wasOn_ = true;
};

// Sets or unsets an environment variable for one scope.
class EnvGuard {
 public:
  explicit EnvGuard(std::string name) : name_(std::move(name)) {
    if (const char* v = std::getenv(name_.c_str())) old_ = v;
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;
  ~EnvGuard() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  void Set(const std::string& value) { ::setenv(name_.c_str(), value.c_str(), 1); }
  void Unset() { ::unsetenv(name_.c_str()); }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// The id of a process that has ended: the writer of a temporary that a killed run left.
inline pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// The temporary name that File::WriteAtomic gives a write of `file` by process `pid`.
inline std::string WriteTemporary(const std::filesystem::path& file, long pid, int n) {
  return file.filename().string() + ".tmp-" + std::to_string(pid) + "-" + std::to_string(n);
}

}  // namespace engine::testing
