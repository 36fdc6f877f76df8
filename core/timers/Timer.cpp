/*
 * Measures game time since the start or the last period and either calls back (Loop) or marks
 * itself timed out for TimerManager (Once).
 */
#include "core/timers/Timer.h"

#include "platform/objects/Time.h"

namespace varnos {

void Timer::Start(float time, TimeMode mode, TimerCallback onComplete) {
  time_ = time;
  timeMode_ = mode;
  SetCallback(std::move(onComplete));
  curTime_ = engine::Time::time();
  stop_ = false;
  isTimeout_ = false;
}

void Timer::Tick() {
  if (pause_ || isTimeout_) return;
  float now = engine::Time::time();
  if (time_ <= now - curTime_) {
    if (timeMode_ == TimeMode::Loop) {
      // Late time is not carried over: a period of 1.0 noticed at 1.2 is next due at 2.2.
      curTime_ = now;
      NotifComplete();
    } else {
      isTimeout_ = true;
    }
  }
}

void Timer::ResetData() {
  isTimeout_ = false;
  SetCallback(nullptr);
  time_ = 0.0f;
  timeMode_ = TimeMode::Once;
  curTime_ = 0.0f;
}

}  // namespace varnos
