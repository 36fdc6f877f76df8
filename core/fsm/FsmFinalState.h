#pragma once

#include <string>

#include "core/fsm/FsmState.h"

namespace varnos::fsm {

// Entering it queues FINISHED to its machine. The sending is part of the state itself, so it
// stays whatever handler is assigned to onEnter.
class FinalState : public State {
 public:
  explicit FinalState(std::string name) : State(std::move(name)) {}

  void OnEnter(State* from, State* to, Event& event) override;
};

}  // namespace varnos::fsm
