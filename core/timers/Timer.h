/*
 * Declares the timer that measures seconds by comparing the game clock with a stored start time.
 */
#pragma once

#include "core/timers/ITimer.h"

namespace varnos {

// Counts seconds of game time from its start.
class Timer final : public ITimer {
 public:
  Timer() : ITimer(Kind::Timer) {}

  float time() const { return time_; }
  float curTime() const { return curTime_; }

  void Start(float time, TimeMode mode, TimerCallback onComplete);
  void Start(float time, TimerCallback onComplete) {
    Start(time, TimeMode::Once, std::move(onComplete));
  }
  void Tick() override;
  void ResetData() override;
  void Putback() override { ResetData(); }

 private:
  float time_ = 0.0f;
  // Game time at which the current period began, not the time elapsed in it.
  float curTime_ = 0.0f;
};

}  // namespace varnos
