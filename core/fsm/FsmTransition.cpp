/*
 * Runs a transition's optional handlers: without one, the test passes and firing does nothing.
 */
#include "core/fsm/FsmTransition.h"

namespace varnos::fsm {

bool Transition::TestEvent(Event& event) { return onTestEvent ? onTestEvent(this, event) : true; }

void Transition::OnTransition(Event& event) {
  if (onTransition) onTransition(this, event);
}

}  // namespace varnos::fsm
