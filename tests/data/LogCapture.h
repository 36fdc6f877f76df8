#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace varnos::testing {

// Captures the log records written while it lives (and keeps stderr quiet).
class LogCapture {
 public:
  struct Record {
    engine::LogType type;
    std::string message;
  };

  LogCapture() {
    engine::Log::SetStderr(false);
    token_ = engine::Log::AddCallback(
        [this](const std::string& m, const std::string&, engine::LogType t) {
          // Worker threads (the game connection's) log too.
          std::lock_guard lock(mutex_);
          records.push_back({t, m});
        });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { engine::Log::RemoveCallback(token_); }

  std::vector<std::string> Of(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const Record& r : records)
      if (r.type == type) out.push_back(r.message);
    return out;
  }
  std::vector<std::string> errors() const { return Of(engine::LogType::Error); }
  std::vector<std::string> warnings() const { return Of(engine::LogType::Warning); }
  // Records of that type whose message holds the text.
  std::size_t Count(engine::LogType type, const std::string& text) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const Record& r : records)
      if (r.type == type && r.message.find(text) != std::string::npos) ++n;
    return n;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    records.clear();
  }

  std::vector<Record> records;

 private:
  mutable std::mutex mutex_;

 private:
  engine::Log::Token token_ = 0;
};

}  // namespace varnos::testing
