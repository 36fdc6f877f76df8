#pragma once

#include <memory>

#include "core/fsm/FsmMachine.h"
#include "platform/objects/Component.h"

namespace varnos {

// A component that owns one state machine: made when the component is created, then built by
// InitStateMachine. The owner starts and updates it.
class FSMBase : public engine::Component {
  ENGINE_COMPONENT(FSMBase, engine::Component)

 public:
  fsm::Machine* stateMachine() const { return stateMachine_.get(); }

  // Restarts the machine.
  virtual void Reset();
  void Pause();

 protected:
  void Awake() override;
  // Builds the states; empty here.
  virtual void InitStateMachine() {}

 private:
  std::shared_ptr<fsm::Machine> stateMachine_;
};

}  // namespace varnos
