/*
 * Passes the stored row id to the mob on entry; if the mob is gone by then, nothing changes and
 * the node still succeeds.
 */
#include "abilities/ChangeMobXingTaiNode.h"

namespace varnos {

void ChangeMobXingTaiNode::SetMob(Mob* mob, std::int32_t configID) {
  mMob = mob;
  mMobID = configID;
}

void ChangeMobXingTaiNode::ResetData() {
  PerformNode::ResetData();
  mMob.reset();
  mMobID = 0;
}

void ChangeMobXingTaiNode::OnEnter() {
  if (Mob* mob = mMob.get()) mob->UpdateConfigID(mMobID);
}

}  // namespace varnos
