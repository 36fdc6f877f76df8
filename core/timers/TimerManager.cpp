#include "core/timers/TimerManager.h"

#include <string>

#include "core/timers/Framer.h"
#include "core/timers/Timer.h"
#include "core/timers/TimerPool.h"
#include "platform/base/Log.h"

namespace varnos {

// Made first, so the pool outlives the timers' table.
TimerManager::State::State() { TimerPool::FreeCount(ITimer::Kind::Timer); }

std::int64_t TimerManager::GenerInstanceID() {
  State& s = S();
  return ++s.instanceID;
}

ITimer* TimerManager::Start(std::int64_t id, ITimer::Kind kind, bool& refused) {
  State& s = S();
  refused = false;
  if (ITimer* timer = s.timerList.Find(id)) {
    if (timer->kind() != kind) {
      engine::Log::Error("TimerManager: id " + std::to_string(id) + " is a " +
                         (timer->kind() == ITimer::Kind::Timer ? "timer" : "framer") +
                         ", it cannot be restarted as a " +
                         (kind == ITimer::Kind::Timer ? "timer" : "framer"));
      refused = true;
      return nullptr;
    }
    return timer;
  }
  // Outside a tick the start registers at once, so an older start of the id that still waits
  // must not replace it at the next merge.
  if (!s.timerLock) DropPending(id);
  ITimer* timer = kind == ITimer::Kind::Timer ? static_cast<ITimer*>(TimerPool::GetTimer())
                                              : static_cast<ITimer*>(TimerPool::GetFramer());
  timer->SetId(id);
  if (s.timerLock) {
    s.lockAddTimer.push_back(timer);
  } else {
    s.timerList.Set(id, timer);
  }
  return timer;
}

std::int64_t TimerManager::StartTimer(float time, TimeMode mode, TimerCallback onComplete) {
  return StartTimer(GenerInstanceID(), time, mode, std::move(onComplete));
}

std::int64_t TimerManager::StartTimer(std::int64_t id, float time, TimeMode mode,
                                      TimerCallback onComplete) {
  bool refused;
  ITimer* timer = Start(id, ITimer::Kind::Timer, refused);
  if (refused) return 0;
  static_cast<Timer*>(timer)->Start(time, mode, std::move(onComplete));
  return id;
}

std::int64_t TimerManager::StartFramer(std::int32_t frameCount, TimeMode mode,
                                       TimerCallback onComplete) {
  return StartFramer(GenerInstanceID(), frameCount, mode, std::move(onComplete));
}

std::int64_t TimerManager::StartFramer(std::int64_t id, std::int32_t frameCount, TimeMode mode,
                                       TimerCallback onComplete) {
  bool refused;
  ITimer* timer = Start(id, ITimer::Kind::Framer, refused);
  if (refused) return 0;
  static_cast<Framer*>(timer)->Start(frameCount, mode, std::move(onComplete));
  return id;
}

void TimerManager::DropPending(std::int64_t id) {
  State& s = S();
  for (std::size_t i = 0; i < s.lockAddTimer.size();) {
    ITimer* timer = s.lockAddTimer[i];
    if (timer->id() == id) {
      s.lockAddTimer.erase(s.lockAddTimer.begin() + static_cast<std::ptrdiff_t>(i));
      TimerPool::ReplacePool(timer);
    } else {
      ++i;
    }
  }
}

void TimerManager::QueueRemoval(ITimer* timer, bool requested) {
  State& s = S();
  if (requested) timer->removeRequested_ = true;
  if (timer->removeQueued_) return;
  timer->removeQueued_ = true;
  s.lockRemveTimer.push_back({timer, timer->poolGeneration_});
}

void TimerManager::Remover(std::int64_t id) {
  // Without a runtime, or before its first timer, there is nothing to remove.
  State* found = engine::Runtime::FindService<State>();
  if (!found) return;
  State& s = *found;
  if (!s.lockAddTimer.empty()) DropPending(id);
  ITimer* timer = s.timerList.Find(id);
  if (!timer) return;
  if (s.timerLock) {
    QueueRemoval(timer, true);
    return;
  }
  s.timerList.Erase(id);
  TimerPool::ReplacePool(timer);
}

void TimerManager::RemoverQuiet(std::int64_t id) {
  State* s = engine::Runtime::FindService<State>();
  if (!s) return;
  if (ITimer* timer = s->timerList.Find(id)) timer->SetCallback(nullptr);
  Remover(id);
}

void TimerManager::Removers(const std::vector<std::int64_t>& ids) {
  for (std::int64_t id : ids) Remover(id);
}

void TimerManager::Tick() {
  State& s = S();
  // 1. Merge the starts made since the last walk; a later start of an id replaces an earlier.
  for (ITimer* timer : s.lockAddTimer) {
    ITimer* replaced = s.timerList.Set(timer->id(), timer);
    if (replaced && replaced != timer) TimerPool::ReplacePool(replaced);
  }
  s.lockAddTimer.clear();

  // 2. Walk. A failing callback leaves Tick here with the lock still set: until the next tick
  // starts and removals stay queued.
  if (!s.timerList.empty()) {
    s.timerLock = true;
    for (std::size_t slot = 0; slot < s.timerList.slotCount(); ++slot) {
      ITimer* timer = s.timerList.at(slot);
      if (!timer) continue;
      if (timer->stop()) QueueRemoval(timer, false);
      timer->Tick();
      if (timer->isTimeout() && !timer->notified_) {
        QueueRemoval(timer, false);
        timer->notified_ = true;
        timer->NotifComplete();
      }
    }
    s.timerLock = false;
  }

  // 3. Remove. A timer restarted after it timed out (from its own callback, say) has a new run
  // and stays; one whose removal was asked for goes, restarted or not.
  for (const Listed& entry : s.lockRemveTimer) {
    ITimer* timer = entry.timer;
    if (timer->poolGeneration_ != entry.generation) continue;
    timer->removeQueued_ = false;
    if (s.timerList.Find(timer->id()) != timer) continue;
    if (timer->removeRequested_ || timer->isTimeout() || timer->stop()) {
      s.timerList.Erase(timer->id());
      TimerPool::ReplacePool(timer);
    }
  }
  s.lockRemveTimer.clear();
  s.timerList.Compact();
}

}  // namespace varnos
