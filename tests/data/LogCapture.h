#pragma once

#include <memory>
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

 private:
  struct State {
    std::mutex mutex;
    std::vector<Record> records;
  };
  // Worker threads (the game connection's) log too, and a call already under way may still run
  // after the capture is gone: the callback holds the state it writes to.
  std::shared_ptr<State> state_ = std::make_shared<State>();
  engine::Log::Token token_ = 0;

 public:
  // Read on the test's thread once the workers have stopped or under no concurrent logging.
  std::vector<Record>& records = state_->records;

  LogCapture() {
    engine::Log::SetStderr(false);
    token_ = engine::Log::AddCallback(
        [state = state_](const std::string& m, const std::string&, engine::LogType t) {
          std::lock_guard lock(state->mutex);
          state->records.push_back({t, m});
        });
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { engine::Log::RemoveCallback(token_); }

  std::vector<std::string> Of(engine::LogType type) const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> out;
    for (const Record& r : state_->records)
      if (r.type == type) out.push_back(r.message);
    return out;
  }
  std::vector<std::string> errors() const { return Of(engine::LogType::Error); }
  std::vector<std::string> warnings() const { return Of(engine::LogType::Warning); }
  // Records of that type whose message holds the text.
  std::size_t Count(engine::LogType type, const std::string& text) const {
    std::lock_guard lock(state_->mutex);
    std::size_t n = 0;
    for (const Record& r : state_->records)
      if (r.type == type && r.message.find(text) != std::string::npos) ++n;
    return n;
  }
  void Clear() {
    std::lock_guard lock(state_->mutex);
    state_->records.clear();
  }
};

}  // namespace varnos::testing
