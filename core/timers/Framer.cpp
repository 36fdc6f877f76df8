/*
 * Compares the engine's frame number with the stored start frame; loops call back directly, while
 * one-shot framers only raise isTimeout_ for TimerManager to notify and remove.
 */
#include "core/timers/Framer.h"

#include "platform/objects/Time.h"

namespace varnos {

void Framer::Start(std::int32_t frameCount, TimeMode mode, TimerCallback onComplete) {
  frameCount_ = frameCount;
  timeMode_ = mode;
  SetCallback(std::move(onComplete));
  curFrame_ = engine::Time::frameCount();
  stop_ = false;
  isTimeout_ = false;
}

void Framer::Tick() {
  if (pause_) return;
  std::int32_t now = engine::Time::frameCount();
  if (static_cast<std::int64_t>(now) - curFrame_ >= frameCount_) {
    if (timeMode_ == TimeMode::Loop) {
      // The next period counts from this frame, set before the callback so that a restart there
      // stands.
      curFrame_ = now;
      NotifComplete();
    } else {
      isTimeout_ = true;
    }
  }
}

void Framer::ResetData() {
  isTimeout_ = false;
  SetCallback(nullptr);
  frameCount_ = 0;
  timeMode_ = TimeMode::Once;
  curFrame_ = 0;
  stop_ = false;
}

}  // namespace varnos
