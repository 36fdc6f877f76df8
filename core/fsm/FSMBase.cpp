#include "core/fsm/FSMBase.h"

namespace varnos {

void FSMBase::Awake() {
  stateMachine_ = std::make_shared<fsm::Machine>();
  InitStateMachine();
}

void FSMBase::Reset() {
  if (stateMachine_) stateMachine_->Restart();
}

void FSMBase::Pause() {
  if (stateMachine_) stateMachine_->Pause();
}

}  // namespace varnos
