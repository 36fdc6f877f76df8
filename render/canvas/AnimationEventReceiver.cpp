/*
 * Passes the animation event being dispatched to whichever handler is set, and does nothing
 * without an event or a handler.
 */
#include "render/canvas/AnimationEventReceiver.h"

#include "platform/render/AnimationEvent.h"

namespace varnos {

void AnimationEventReceiver::AnimComplete() {
  const engine::AnimationEvent* e = engine::AnimationEvent::current();
  if (e && complete) complete(*e);
}

void AnimationEventReceiver::EventTrigger() {
  const engine::AnimationEvent* e = engine::AnimationEvent::current();
  if (e && eventTrigger) eventTrigger(*e);
}

void AnimationEventReceiver::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  // Clip events look these methods up by name, so the strings must match the names in the clips.
  m("AnimComplete", [this] { AnimComplete(); });
  m("EventTrigger", [this] { EventTrigger(); });
}

}  // namespace varnos
