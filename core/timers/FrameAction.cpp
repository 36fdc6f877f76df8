/*
 * Schedules the attached actions on a one-shot framer and ignores further requests until it fires.
 */
#include "core/timers/FrameAction.h"

#include "core/timers/TimerManager.h"

namespace varnos {

FrameAction::~FrameAction() {
  if (mbWaiting) TimerManager::RemoverQuiet(framerId_);
}

void FrameAction::FireAction() {
  if (mianAction.empty() || mbWaiting) return;
  mbWaiting = true;
  framerId_ =
      TimerManager::StartFramer(waitFrame, TimeMode::Once, [self = engine::Ref<FrameAction>(this)] {
        FrameAction* action = self.get();
        if (!action) return;
        // Cleared before the actions run, so an action may call FireAction to request another run.
        action->mbWaiting = false;
        action->mianAction(*action);
      });
}

}  // namespace varnos
