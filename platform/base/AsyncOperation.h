#pragma once

#include <memory>

namespace engine {

// Work that completes over later frames (scene loads, web requests, bundle loads). A routine can
// wait for it with `co_await operation` where operation is a shared_ptr to it.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return progress_; }

  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    progress_ = 1.f;
    done_ = true;
  }

 private:
  bool done_ = false;
  float progress_ = 0.f;
};

}  // namespace engine
