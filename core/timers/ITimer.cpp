#include "core/timers/ITimer.h"

namespace varnos {

void ITimer::NotifComplete() {
  if (!onComplete_) return;
  // The callback may restart this timer and replace itself while it runs: run a moved-out copy
  // and put it back only when nothing replaced it.
  struct Restore {
    ITimer& timer;
    TimerCallback cb;
    std::uint32_t stamp;
    ~Restore() {
      if (timer.callbackStamp_ == stamp) timer.onComplete_ = std::move(cb);
    }
  } run{*this, std::move(onComplete_), callbackStamp_};
  run.cb();
}

}  // namespace varnos
