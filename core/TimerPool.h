#pragma once

#include <memory>
#include <vector>

#include "core/Framer.h"
#include "core/ITimer.h"
#include "core/RingQueue.h"
#include "core/Timer.h"

namespace varnos {

// Free lists of timer objects per kind, used first in, first out. Objects are never freed
// while the program runs.
class TimerPool {
 public:
  static Timer* GetTimer();
  static Framer* GetFramer();
  // Resets the object and appends it to its kind's free list.
  static void ReplacePool(ITimer* timer);
  static int FreeCount(ITimer::Kind kind);

 private:
  static ITimer* Take(ITimer::Kind kind);

  static inline std::vector<std::unique_ptr<ITimer>> all_;
  static inline RingQueue<ITimer*> sceneObjPools[2];
};

}  // namespace varnos
