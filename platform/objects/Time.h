#pragma once

#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  std::int32_t frameCount = 0;
  float timeScale = 1;
  int targetFrameRate = -1;
  float maximumDeltaTime = 1.0f / 3.0f;
};
}  // namespace detail

// Frame time as the runtime last advanced it. Game time is the sum of scaled frame deltas; a
// frame's delta is capped at maximumDeltaTime so that a long stall does not jump the game ahead.
class Time {
 public:
  static float time() { return static_cast<float>(s_.time); }
  static double timeAsDouble() { return s_.time; }
  static float deltaTime() { return s_.deltaTime; }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static double realtimeAsDouble() { return s_.realtime; }
  static std::int32_t frameCount() { return s_.frameCount; }

  static float timeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  // Frames per second the executable paces to; -1 runs as fast as possible.
  static int targetFrameRate() { return s_.targetFrameRate; }
  static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
  static float maximumDeltaTime() { return s_.maximumDeltaTime; }
  static void SetMaximumDeltaTime(float seconds) { s_.maximumDeltaTime = seconds; }

 private:
  friend class Runtime;
  using State = detail::TimeState;

  static inline State s_;
};

}  // namespace engine
