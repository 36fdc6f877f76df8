#pragma once

#include <memory>
#include <vector>

#include "core/base/RingQueue.h"
#include "core/timers/Framer.h"
#include "core/timers/ITimer.h"
#include "core/timers/Timer.h"
#include "platform/objects/Runtime.h"

namespace varnos {

// Free lists of timer objects per kind, used first in, first out: a service of the current
// runtime. Objects are freed only when the runtime ends.
class TimerPool {
 public:
  static Timer* GetTimer();
  static Framer* GetFramer();
  // Resets the object and appends it to its kind's free list.
  static void ReplacePool(ITimer* timer);
  static int FreeCount(ITimer::Kind kind);

 private:
  static ITimer* Take(ITimer::Kind kind);

  struct State {
    std::vector<std::unique_ptr<ITimer>> all_;
    RingQueue<ITimer*> sceneObjPools[2];
  };
  static State& S() { return engine::Runtime::Service<State>(); }
};

}  // namespace varnos
