/*
 * Runs a clip's armed callbacks once, either from the clip's own event through Trigger or from a
 * timer through ForceTrigger. Each flag is cleared before its callbacks run, so a callback can arm
 * the record anew. The timers hold weak references and do not keep the record alive.
 */
#include "render/canvas/AnimationTrigger.h"

#include <utility>

#include "core/timers/TimerManager.h"
#include "platform/objects/Runtime.h"

namespace varnos {

namespace {
void RunAll(std::vector<AnimationTrigger::Callback> calls) {
  for (auto& call : calls)
    if (call) call();
}
}  // namespace

AnimationTrigger::~AnimationTrigger() {
  if (engine::Runtime::Current()) Cancel();
}

void AnimationTrigger::SetEvent(Callback trigger, Callback complete) {
  if (trigger) {
    trigger_.push_back(std::move(trigger));
    exeTrigger_ = true;
  }
  if (complete) {
    complete_.push_back(std::move(complete));
    exeComplete_ = true;
  }
}

void AnimationTrigger::Trigger() {
  if (!exeTrigger_) return;
  exeTrigger_ = false;
  // A callback may arm this record again or let it go: run a taken copy.
  RunAll(std::exchange(trigger_, {}));
}

void AnimationTrigger::ForceTrigger() {
  // A trigger callback may destroy this record; the weak reference detects that before any member
  // is touched again.
  engine::Ref<AnimationTrigger> self(this);
  Trigger();
  if (!self || !exeComplete_) return;
  exeComplete_ = false;
  RunAll(std::exchange(complete_, {}));
}

void AnimationTrigger::StartTimer(float time) {
  // The id is generated once and survives Cancel, so a later start reuses the same timer.
  if (mTimerID == 0) mTimerID = TimerManager::GenerInstanceID();
  TimerManager::StartTimer(mTimerID, time, TimeMode::Once,
                           [self = engine::Ref<AnimationTrigger>(this)] {
                             if (AnimationTrigger* t = self.get()) t->ForceTrigger();
                           });
}

void AnimationTrigger::StartNextFrame() {
  if (framerID_ != 0) return;
  framerID_ =
      TimerManager::StartFramer(1, TimeMode::Once, [self = engine::Ref<AnimationTrigger>(this)] {
        AnimationTrigger* t = self.get();
        if (!t) return;
        // Cleared before the callbacks, so that one of them can schedule another next-frame run.
        t->framerID_ = 0;
        t->ForceTrigger();
      });
}

void AnimationTrigger::Cancel() {
  if (mTimerID != 0) TimerManager::RemoverQuiet(mTimerID);
  if (framerID_ != 0) TimerManager::RemoverQuiet(framerID_);
  framerID_ = 0;
}

}  // namespace varnos
