/*
 * Hands out recycled timer objects before creating new ones. all_ owns the objects while the free
 * lists hold plain pointers, so a pointer kept by TimerManager stays valid after its timer is
 * returned.
 */
#include "core/timers/TimerPool.h"

namespace varnos {

ITimer* TimerPool::Take(ITimer::Kind kind) {
  State& s = S();
  auto& free = s.sceneObjPools[static_cast<int>(kind)];
  ITimer* timer = nullptr;
  if (!free.empty()) {
    timer = free.pop_front();
  } else {
    if (kind == ITimer::Kind::Timer) {
      s.all_.push_back(std::make_unique<Timer>());
    } else {
      s.all_.push_back(std::make_unique<Framer>());
    }
    timer = s.all_.back().get();
  }
  timer->pooled_ = false;
  return timer;
}

Timer* TimerPool::GetTimer() { return static_cast<Timer*>(Take(ITimer::Kind::Timer)); }
Framer* TimerPool::GetFramer() { return static_cast<Framer*>(Take(ITimer::Kind::Framer)); }

void TimerPool::ReplacePool(ITimer* timer) {
  State& s = S();
  // A second return is ignored; otherwise one object would be handed out to two starts.
  if (!timer || timer->pooled_) return;
  timer->ResetData();
  timer->removeQueued_ = false;
  timer->removeRequested_ = false;
  timer->pooled_ = true;
  // Makes removal entries queued for the previous use recognisable as outdated.
  ++timer->poolGeneration_;
  s.sceneObjPools[static_cast<int>(timer->kind())].push_back(timer);
}

int TimerPool::FreeCount(ITimer::Kind kind) {
  State& s = S();
  return static_cast<int>(s.sceneObjPools[static_cast<int>(kind)].size());
}

}  // namespace varnos
