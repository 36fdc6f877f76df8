#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"

namespace varnos {

// The automation's state log: one line per stage change ("stage LoginStage"), window opened or
// closed ("open LoginWindow", "close RegisterWindow") and message sent or received ("send
// cLogin", "recv sAccountSuc"). Messages give their tag only, so no field (no secret) is ever
// written. Stages and windows are compared once per frame (Poll); messages are written as they
// pass. Main thread only.
class StateRecorder {
 public:
  using Sink = std::function<void(const std::string& line)>;

  explicit StateRecorder(Sink sink);
  ~StateRecorder();
  StateRecorder(const StateRecorder&) = delete;
  StateRecorder& operator=(const StateRecorder&) = delete;

  // Writes what changed since the last call.
  void Poll();

 private:
  Sink sink_;
  std::string stage_;
  std::vector<std::string> open_;
  engine::DelegateToken lineToken_ = 0;
};

}  // namespace varnos
