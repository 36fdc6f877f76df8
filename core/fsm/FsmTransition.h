#pragma once

#include <functional>

#include "core/fsm/FsmEvent.h"
#include "core/fsm/FsmState.h"
#include "platform/base/Ref.h"

namespace varnos::fsm {

class Machine;

// A transition from its source state to a target (none re-enters the source). Without a test
// handler it fires on every event.
class Transition {
 public:
  Transition(State* source, State* target) : source_(source), target_(target) {}
  virtual ~Transition() = default;
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  State* source() const { return source_; }
  State* target() const { return target_.get(); }
  Machine* machine() const { return source_ ? source_->machine() : nullptr; }

  std::function<bool(Transition* transition, Event& event)> onTestEvent;
  std::function<void(Transition* transition, Event& event)> onTransition;

  virtual bool TestEvent(Event& event);
  virtual void OnTransition(Event& event);

 private:
  State* source_;
  engine::Ref<State> target_;
};

}  // namespace varnos::fsm
