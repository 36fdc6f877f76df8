#pragma once

#include <cstdint>
#include <vector>

#include "core/base/IdRegistry.h"
#include "core/timers/ITimer.h"
#include "platform/objects/Runtime.h"

namespace varnos {

// The current runtime's service of delayed and repeating callbacks: timers count seconds of
// game time, framers count frames. Every timer has a 64-bit id under which it can be restarted or
// removed. The root object calls Tick once per frame and every callback runs inside it. Main
// thread only.
class TimerManager {
 public:
  static std::int64_t GenerInstanceID();

  static std::int64_t StartTimer(float time, TimeMode mode, TimerCallback onComplete);
  // A registered id is restarted in place. An id registered as a framer is refused (logged, 0).
  static std::int64_t StartTimer(std::int64_t id, float time, TimeMode mode,
                                 TimerCallback onComplete);
  static std::int64_t StartFramer(std::int32_t frameCount, TimeMode mode, TimerCallback onComplete);
  static std::int64_t StartFramer(std::int64_t id, std::int32_t frameCount, TimeMode mode,
                                  TimerCallback onComplete);

  // Removal during a tick waits for the end of the tick. A start of the id that still waits to
  // be registered is dropped at once.
  static void Remover(std::int64_t id);
  static void Removers(const std::vector<std::int64_t>& ids);
  // Removes like Remover and drops the callback at once, so that a timer waiting for the end of
  // the running tick can no longer fire: for owners that are going away.
  static void RemoverQuiet(std::int64_t id);

  static void Tick();

  static bool IsRegistered(std::int64_t id) { return S().timerList.Contains(id); }
  static int timerCount() { return static_cast<int>(S().timerList.size()); }
  static int pendingCount() { return static_cast<int>(S().lockAddTimer.size()); }
  static bool timerLocked() { return S().timerLock; }

 private:
  struct Listed {
    ITimer* timer;
    std::uint32_t generation;
  };

  static ITimer* Start(std::int64_t id, ITimer::Kind kind, bool& refused);
  static void DropPending(std::int64_t id);
  static void QueueRemoval(ITimer* timer, bool requested);

  // The runtime's service; the timer objects belong to the timer pool, made before it.
  struct State {
    State();
    std::int64_t instanceID = 0;
    IdRegistry<ITimer> timerList;
    std::vector<ITimer*> lockAddTimer;
    std::vector<Listed> lockRemveTimer;
    bool timerLock = false;
  };
  static State& S() { return engine::Runtime::Service<State>(); }
};

}  // namespace varnos
