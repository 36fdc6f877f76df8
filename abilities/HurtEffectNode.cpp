/*
 * Shows the hurt effect on entry with the stored direction, or nothing when the reference yields
 * no actor.
 */
#include "abilities/HurtEffectNode.h"

namespace varnos {

void HurtEffectNode::SetHurtEffect(Actor* actor, HurtText::MoveType movetype) {
  mActor = actor;
  mMoveType = movetype;
}

// Drops the actor but keeps the direction, so SetHurtEffect must run before each reuse.
void HurtEffectNode::ResetData() {
  PerformNode::ResetData();
  mActor.reset();
}

void HurtEffectNode::OnEnter() {
  if (Actor* actor = mActor.get()) actor->ShowHurtEffect(mMoveType);
}

}  // namespace varnos
