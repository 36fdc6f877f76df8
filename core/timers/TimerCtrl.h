#pragma once

#include <cstdint>
#include <vector>

#include "core/timers/ITimer.h"

namespace varnos {

// One owner's timers: remembers the ids it started so that StopAll removes them together.
// Destroying the owner removes them too, so none of them calls into a gone owner.
class TimerCtrl {
 public:
  TimerCtrl() = default;
  TimerCtrl(const TimerCtrl&) = delete;
  TimerCtrl& operator=(const TimerCtrl&) = delete;
  ~TimerCtrl();

  std::int64_t StartTimer(float time, TimeMode mode, TimerCallback onComplete);
  std::int64_t StartTimer(std::int64_t id, float time, TimeMode mode, TimerCallback onComplete);
  std::int64_t StartFramer(std::int32_t frameCount, TimeMode mode, TimerCallback onComplete);
  std::int64_t StartFramer(std::int64_t id, std::int32_t frameCount, TimeMode mode,
                           TimerCallback onComplete);
  // Removes every id started through this owner and forgets them.
  void StopAll();

  const std::vector<std::int64_t>& removeId() const { return removeId_; }

 private:
  void Add(std::int64_t id);
  std::vector<std::int64_t> removeId_;
};

}  // namespace varnos
