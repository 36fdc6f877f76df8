/*
 * Creates the event listener on the first registration; before that, UnRegisterEvent has nothing
 * to do.
 */
#include "world/views/InputListener.h"

namespace varnos {

void InputListener::UnRegisterEvent() {
  if (mEventListener) mEventListener->UnRegisterAll();
}

void InputListener::RegisterEvent(GeneratorType type, EventCallback handler) {
  if (!mEventListener) mEventListener = std::make_unique<EventListener>();
  mEventListener->RegisterEvent(type, std::move(handler));
}

}  // namespace varnos
