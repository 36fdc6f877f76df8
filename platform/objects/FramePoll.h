#pragma once

#include <functional>
#include <memory>

namespace engine {

// A service's per-frame poll, kept registered with whichever runtime is current: Ensure()
// registers it with the current runtime when it is not yet; when that runtime ends, `gone` runs
// (the service drops what belonged to it) and a later Ensure() registers with the next one.
class FramePoll {
 public:
  explicit FramePoll(std::function<void()> poll, std::function<void()> gone = {});
  FramePoll(const FramePoll&) = delete;
  FramePoll& operator=(const FramePoll&) = delete;
  ~FramePoll();

  // False when there is no runtime.
  bool Ensure();

 private:
  struct State {
    std::function<void()> poll;
    std::function<void()> gone;
    bool registered = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
