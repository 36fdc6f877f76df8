#pragma once

#include <cstdint>

#include "platform/objects/Time.h"

namespace varnos {

// The bounded wait for a server's answer, in real time (a paused game does not stop it): every
// screen that waits for an answer gives up after its limit rather than hold the player. Main
// thread only.
class AnswerDeadline {
 public:
  static constexpr float kDefaultSeconds = 10.0f;
  // What the player is told when a wait ends unanswered.
  static constexpr std::int32_t kNoAnswerNotice = 1301;

  void Start(float seconds = kDefaultSeconds) {
    mSeconds = seconds > 0 ? seconds : kDefaultSeconds;
    mStartedAt = engine::Time::realtimeAsDouble();
    mRunning = true;
  }
  void Cancel() { mRunning = false; }
  bool running() const { return mRunning; }
  float seconds() const { return mSeconds; }
  // True once, when a running wait has passed its limit; the wait then ends.
  bool Expired() {
    if (!mRunning || engine::Time::realtimeAsDouble() - mStartedAt < mSeconds) return false;
    mRunning = false;
    return true;
  }

 private:
  float mSeconds = kDefaultSeconds;
  double mStartedAt = 0;
  bool mRunning = false;
};

}  // namespace varnos
