/*
 * Runs a coroutine that waits in the chosen way, then decides whether the callback may still run.
 * Start turns the owner into a weak reference and records whether there was one; Run checks the
 * stop flag and the owner only after the wait.
 */
#include "core/timers/FramesTimer.h"

#include "platform/objects/GameObject.h"

namespace varnos {

engine::Routine FramesTimer::Start(std::shared_ptr<FramesTimer> timer, engine::Component* owner,
                                   Wait waitFor, std::function<void()> callback) {
  // The owner is held weakly from the start: it may go before the routine first runs.
  return Run(std::move(timer), engine::Ref<engine::Component>(owner), owner != nullptr,
             std::move(waitFor), std::move(callback));
}

engine::Routine FramesTimer::Run(std::shared_ptr<FramesTimer> timer,
                                 engine::Ref<engine::Component> ownerRef, bool hadOwner,
                                 Wait waitFor, std::function<void()> callback) {
  if (auto* frames = std::get_if<WaitForFrames>(&waitFor)) {
    // Zero or negative counts do not suspend at all; a count of 3 suspends three times.
    for (std::int32_t i = 0; i < frames->frames; ++i) co_await engine::NextFrame{};
  } else if (auto* seconds = std::get_if<engine::WaitSeconds>(&waitFor)) {
    co_await *seconds;
  } else if (auto* real = std::get_if<engine::WaitRealSeconds>(&waitFor)) {
    co_await *real;
  } else if (std::holds_alternative<engine::EndOfFrame>(waitFor)) {
    co_await engine::EndOfFrame{};
  } else {
    co_await engine::NextFrame{};
  }
  engine::Component* current = ownerRef.get();
  bool ownerActive = current && !current->destroyed() && current->enabled() &&
                     current->gameObject() && current->gameObject()->activeSelf();
  if (timer && timer->stop) co_return;
  // An owner that was given must still be active, whereas a start without one needs no such check.
  if (hadOwner && !ownerActive) co_return;
  if (callback) callback();
}

}  // namespace varnos
