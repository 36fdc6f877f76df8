#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine::testing {

// Runs `step` (a frame) until `done` holds or the real-time limit passes, pausing a millisecond
// between steps so that threads and sockets get their turn. True when `done` held.
inline bool RunUntil(const std::function<bool()>& done, const std::function<void()>& step,
                     std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace engine::testing
