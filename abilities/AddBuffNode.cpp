/*
 * Carries the arguments of AddBuff from planning to execution, as copies that do not depend on the
 * caller's objects.
 */
#include "abilities/AddBuffNode.h"

namespace varnos {

void AddBuffNode::SetBuffInfo(Actor* actor, Actor* maker, std::int32_t buff,
                              const AttributeProtectSet* set, const BuffParams* hashParam) {
  actor_ = actor;
  maker_ = maker;
  buffId_ = buff;
  // Emptied first, so a reused node does not pass on the previous buff's attributes when no set is
  // given.
  exSet_.reset();
  if (set) exSet_ = *set;
  hashParam_.reset();
  if (hashParam) hashParam_ = *hashParam;
}

void AddBuffNode::ResetData() {
  PerformNode::ResetData();
  actor_.reset();
  maker_.reset();
  exSet_.reset();
  hashParam_.reset();
}

ActionResult AddBuffNode::OnExcute() {
  if (Actor* actor = actor_.get()) {
    actor->AddBuff(maker_.get(), buffId_, exSet_ ? &*exSet_ : nullptr, hashParam());
    actor->tallyBook.RemoveBuffCount(buffId_, 1);
  }
  return ActionResult::Success;
}

}  // namespace varnos
