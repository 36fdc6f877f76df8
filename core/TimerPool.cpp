/*
 * Hands out timers and framers from one free list per kind, making a new object only when that
 * list is empty. all_ owns every object, the lists hold plain pointers, and pooled_ tells whether
 * an object is free.
 */
#include "core/TimerPool.h"

namespace varnos {

ITimer* TimerPool::Take(ITimer::Kind kind) {
  auto& free = sceneObjPools[static_cast<int>(kind)];
  ITimer* timer = nullptr;
  if (!free.empty()) {
    timer = free.pop_front();
  } else {
    if (kind == ITimer::Kind::Timer) {
      all_.push_back(std::make_unique<Timer>());
    } else {
      all_.push_back(std::make_unique<Framer>());
    }
    timer = all_.back().get();
  }
  timer->pooled_ = false;
  return timer;
}

Timer* TimerPool::GetTimer() { return static_cast<Timer*>(Take(ITimer::Kind::Timer)); }
Framer* TimerPool::GetFramer() { return static_cast<Framer*>(Take(ITimer::Kind::Framer)); }

void TimerPool::ReplacePool(ITimer* timer) {
  // Queued twice, one object would be handed to two users.
  if (!timer || timer->pooled_) return;
  timer->ResetData();
  timer->removeQueued_ = false;
  timer->removeRequested_ = false;
  timer->pooled_ = true;
  // Whoever noted the earlier number can tell that the object has been returned since.
  ++timer->poolGeneration_;
  sceneObjPools[static_cast<int>(timer->kind())].push_back(timer);
}

int TimerPool::FreeCount(ITimer::Kind kind) {
  return static_cast<int>(sceneObjPools[static_cast<int>(kind)].size());
}

}  // namespace varnos
