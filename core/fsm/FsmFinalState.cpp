#include "core/fsm/FsmFinalState.h"

#include "core/fsm/FsmMachine.h"

namespace varnos::fsm {

void FinalState::OnEnter(State* from, State* to, Event& event) {
  State::OnEnter(from, to, event);
  if (Machine* m = machine()) m->Send(Event::FINISHED, false);
}

}  // namespace varnos::fsm
