/*
 * Hands the stored flag to the actor on entry; when the reference yields no actor, nothing
 * happens.
 */
#include "abilities/HideWeaponNode.h"

namespace varnos {

void HideWeaponNode::SetHideWeapon(Actor* actor, bool hide) {
  mActor = actor;
  mbHide = hide;
}

void HideWeaponNode::ResetData() {
  PerformNode::ResetData();
  mActor.reset();
}

void HideWeaponNode::OnEnter() {
  if (Actor* actor = mActor.get()) actor->HideWeapon(mbHide);
}

}  // namespace varnos
