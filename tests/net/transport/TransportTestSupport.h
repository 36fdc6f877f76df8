#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/transport/NetworkType.h"
#include "platform/base/Log.h"

namespace varnos::testing {

// Connection events as a pipe raises them on its threads.
class EventLog {
 public:
  void Add(NetworkType type) {
    std::lock_guard lock(mutex_);
    events_.push_back(type);
    changed_.notify_all();
  }
  std::vector<NetworkType> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  bool WaitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<NetworkType> events_;
};

// Log records of every type, from any thread; stderr is off while it lives.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetStderr(false);
    token_ = engine::Log::AddCallback(
        [this](const std::string& m, const std::string&, engine::LogType t) {
          std::lock_guard lock(mutex_);
          records_.push_back({m, t});
        });
  }
  ~LogCapture() { engine::Log::RemoveCallback(token_); }
  bool Contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (const Record& r : records_)
      if (r.message.find(text) != std::string::npos) return true;
    return false;
  }
  // For records that a worker thread writes around the event a test waits for.
  bool WaitFor(const std::string& text,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!Contains(text)) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Every record joined, for searching what must not be there.
  std::string All() const {
    std::lock_guard lock(mutex_);
    std::string all;
    for (const Record& r : records_) all += r.message + "\n";
    return all;
  }
  int Errors() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Record& r : records_) n += r.type == engine::LogType::Error;
    return n;
  }

 private:
  struct Record {
    std::string message;
    engine::LogType type;
  };
  mutable std::mutex mutex_;
  std::vector<Record> records_;
  engine::Log::Token token_ = 0;
};

}  // namespace varnos::testing
