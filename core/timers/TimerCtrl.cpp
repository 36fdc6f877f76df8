/*
 * Forwards starts to TimerManager and records each id before the start, so the owner's timers can
 * be removed together. Timers that end by themselves stay listed; removing an id that is no longer
 * registered does nothing.
 */
#include "core/timers/TimerCtrl.h"

#include <algorithm>

#include "core/timers/TimerManager.h"

namespace varnos {

TimerCtrl::~TimerCtrl() {
  // The quiet removal also drops the callback, which could otherwise still run later in a tick
  // under way.
  for (std::int64_t id : removeId_) TimerManager::RemoverQuiet(id);
}

void TimerCtrl::Add(std::int64_t id) {
  // Restarting a known id must not list it twice.
  if (std::find(removeId_.begin(), removeId_.end(), id) == removeId_.end()) removeId_.push_back(id);
}

std::int64_t TimerCtrl::StartTimer(float time, TimeMode mode, TimerCallback onComplete) {
  std::int64_t id = TimerManager::GenerInstanceID();
  removeId_.push_back(id);
  return TimerManager::StartTimer(id, time, mode, std::move(onComplete));
}

std::int64_t TimerCtrl::StartTimer(std::int64_t id, float time, TimeMode mode,
                                   TimerCallback onComplete) {
  Add(id);
  return TimerManager::StartTimer(id, time, mode, std::move(onComplete));
}

std::int64_t TimerCtrl::StartFramer(std::int32_t frameCount, TimeMode mode,
                                    TimerCallback onComplete) {
  std::int64_t id = TimerManager::GenerInstanceID();
  removeId_.push_back(id);
  return TimerManager::StartFramer(id, frameCount, mode, std::move(onComplete));
}

std::int64_t TimerCtrl::StartFramer(std::int64_t id, std::int32_t frameCount, TimeMode mode,
                                    TimerCallback onComplete) {
  Add(id);
  return TimerManager::StartFramer(id, frameCount, mode, std::move(onComplete));
}

void TimerCtrl::StopAll() {
  std::vector<std::int64_t> ids;
  // Emptied first, so ids added while the removal runs are kept for the next StopAll.
  ids.swap(removeId_);
  TimerManager::Removers(ids);
}

}  // namespace varnos
