#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Runtime.h"

namespace engine::testing {

// A runtime on a manual clock, with helpers to step frames and to capture error records.
class World {
 public:
  World() : clock(std::make_shared<ManualClock>()), runtime(clock) {
    Log::SetStderr(false);
    // Worker threads log too: their records never race each other's (read `errors` once the
    // workers are quiet).
    token_ = Log::AddCallback([this](const std::string& m, const std::string&, LogType t) {
      if (t != LogType::Error && t != LogType::Exception && t != LogType::Assert) return;
      std::lock_guard lock(errorsMutex_);
      errors.push_back(m);
    });
  }
  ~World() { Log::RemoveCallback(token_); }

  void Step(double seconds = 1.0 / 60) {
    clock->Advance(seconds);
    runtime.Frame();
  }
  void Steps(int n, double seconds = 1.0 / 60) {
    for (int i = 0; i < n; ++i) Step(seconds);
  }

  std::shared_ptr<ManualClock> clock;
  Runtime runtime;
  std::vector<std::string> errors;

 private:
  std::mutex errorsMutex_;
  Log::Token token_;
};

}  // namespace engine::testing
