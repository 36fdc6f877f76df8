/*
 * Removes one buff id from an actor in a single step, reporting success even when the held actor
 * is already gone.
 */
#include "abilities/RemoveBuffNode.h"

namespace varnos {

void RemoveBuffNode::SetBuffInfo(Actor* actor, std::int32_t buffid) {
  mActor = actor;
  mBuffID = buffid;
}

void RemoveBuffNode::ResetData() {
  PerformNode::ResetData();
  mActor.reset();
  mBuffID = 0;
}

ActionResult RemoveBuffNode::OnExcute() {
  if (Actor* actor = mActor.get()) actor->RemoveBuff(mBuffID);
  return ActionResult::Success;
}

}  // namespace varnos
