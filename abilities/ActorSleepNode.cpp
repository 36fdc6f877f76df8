#include "abilities/ActorSleepNode.h"

namespace varnos {

void ActorSleepNode::SetSleep(Actor* mob, bool awake) {
  actor_ = mob;
  awake_ = awake;
}

void ActorSleepNode::ResetData() {
  PerformNode::ResetData();
  actor_.reset();
  awake_ = false;
}

ActionResult ActorSleepNode::OnExcute() {
  Actor* actor = actor_.get();
  if (!actor) return ActionResult::Success;
  // Asleep and to be woken, or awake and to be put to sleep.
  if (actor->isSleep() == awake_) actor->set_isSleep(!awake_);
  if (actor->isSleep()) actor->ShowEffect(ActorPlace::top, kSleepMark, false);
  return ActionResult::Success;
}

}  // namespace varnos
