#pragma once

#include <chrono>
#include <cstdint>

#include "platform/objects/Runtime.h"

namespace varnos {

// The game server's clock: the time received at login, advanced by the real time passed since.
// Dates count from 1970-01-01 00:00:00 without time-zone conversion (they read as the server's
// UTC); std::chrono::year_month_day and hh_mm_ss take them apart. The clock belongs to the
// current runtime. Main thread only.
class GameTime {
 public:
  using DateTime = std::chrono::sys_seconds;

  static constexpr std::int32_t daySecond = 86400;
  static constexpr std::int32_t hourSecond = 3600;

  // Milliseconds since 1970-01-01, as the server sends them.
  static void SetCurrentServerTime(std::int64_t milliseconds);
  static std::int64_t CurrentTime();
  static std::int64_t CurrentMilliTime();
  static DateTime ServerDataTime();
  // Seconds outside the dates of years 1 to 9999 are brought to the nearer end (logged).
  static DateTime GetCurDataTime(std::int64_t seconds);

  // Real time since start, and the frame's game-time delta.
  static float time();
  static float fixDeltaTime();

  // Stops the game through the engine's time scale, and resumes with the scale that held before.
  static void StopGame(bool stop);
  static bool gameStop() { return S().gameStop_; }

  static std::int64_t sCurrentServerTime() { return S().sCurrentServerTime_; }
  static std::int64_t sCurrentServerMilliTime() { return S().sCurrentServerMilliTime_; }
  static float sTemServerTime() { return S().sTemServerTime_; }

 private:
  struct State {
    float mTimeScale_ = 1.0f;
    bool gameStop_ = false;
    std::int64_t sCurrentServerTime_ = 0;
    std::int64_t sCurrentServerMilliTime_ = 0;
    float sTemServerTime_ = 0.0f;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
};

}  // namespace varnos
