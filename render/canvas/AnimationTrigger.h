#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Ref.h"

namespace varnos {

// The pending callbacks of one clip of an actor model: a trigger at the clip's hit moment and a
// completion. Each armed callback runs once; a timer over the clip's length runs whatever the
// clip's events left pending.
class AnimationTrigger : public engine::Weakable {
 public:
  using Callback = std::function<void()>;

  AnimationTrigger() = default;
  AnimationTrigger(const AnimationTrigger&) = delete;
  AnimationTrigger& operator=(const AnimationTrigger&) = delete;
  // Cancels the timers: nothing armed here runs once the record is gone.
  ~AnimationTrigger();

  // Given callbacks accumulate and arm their part.
  void SetEvent(Callback trigger, Callback complete);
  // Runs and disarms the pending trigger callbacks.
  void Trigger();
  // Trigger, then the same for the completion.
  void ForceTrigger();
  // Starts, or restarts, the one-shot game-time timer that ends in ForceTrigger.
  void StartTimer(float time);
  // ForceTrigger one frame later (for a clip the model lacks); repeated calls meanwhile run it
  // once.
  void StartNextFrame();
  // Stops both timers without their callbacks.
  void Cancel();

  bool exeTrigger() const { return exeTrigger_; }
  bool exeComplete() const { return exeComplete_; }
  std::int64_t timerID() const { return mTimerID; }

 private:
  std::vector<Callback> complete_;
  bool exeComplete_ = false;
  std::vector<Callback> trigger_;
  bool exeTrigger_ = false;
  std::int64_t mTimerID = 0;
  std::int64_t framerID_ = 0;
};

}  // namespace varnos
