/*
 * Puts an actor into feigned death or lifts it on entry; an actor already gone is skipped.
 */
#include "abilities/SpuriousDeathNode.h"

namespace varnos {

void SpuriousDeathNode::SetActor(Actor* actor, bool isDie, std::int32_t round) {
  actor_ = actor;
  isDie_ = isDie;
  round_ = round;
}

void SpuriousDeathNode::ResetData() {
  PerformNode::ResetData();
  // Drops just the actor; the next SetActor overwrites the other two fields.
  actor_.reset();
}

void SpuriousDeathNode::OnEnter() {
  Actor* actor = actor_.get();
  if (!actor) return;
  if (isDie_) {
    actor->OnSpuriousDeath(round_);
  } else {
    actor->OnRecoverSpuriousDeath();
  }
}

}  // namespace varnos
