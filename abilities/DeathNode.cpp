/*
 * Carries out the death of a stored target; one that is gone by the time of entry is skipped.
 */
#include "abilities/DeathNode.h"

namespace varnos {

void DeathNode::ResetData() {
  PerformNode::ResetData();
  lifetarget_.reset();
}

void DeathNode::OnEnter() {
  LifeTarget* target = lifetarget_.get();
  if (!target) return;
  target->set_hp(0);
  target->OnDeath();
}

}  // namespace varnos
