/*
 * Plays one ride as a node: locks the runner, seats the hero, starts the glide and, at its end,
 * unlocks and lets the hero off.
 */
#include "world/kinds/CarryingNode.h"

namespace varnos {

void CarryingNode::SetInfo(Carrying* carrier, SceneObj* hero, ThingNode* thing) {
  carrier_ = carrier;
  hero_ = hero;
  thing_ = engine::Ref<ThingNode>(thing);
}

void CarryingNode::ResetData() {
  // A ride cut short must not leave the runner locked.
  Unlock();
  PerformNode::ResetData();
  carrier_.reset();
  hero_.reset();
  thing_ = nullptr;
}

void CarryingNode::Unlock() {
  // locked_ is set only by this node's own lock, so repeated calls, or a ride that never began, do
  // not touch the runner.
  if (!locked_) return;
  locked_ = false;
  if (ThingNode* thing = thing_.get()) thing->SetLockThing(false);
}

void CarryingNode::OnEnter() {
  Carrying* carrier = carrier_.get();
  SceneObj* hero = hero_.get();
  if (!carrier || !hero) {
    SetActionResult(ActionResult::Failure);
    return;
  }
  if (ThingNode* thing = thing_.get()) {
    thing->SetLockThing(true);
    locked_ = true;
  }
  carrier->SitToCarrying(hero);
  Completion use = MakeCompletion();
  carrier->StartMove([this, use] {
    // A completion that is no longer current ends here, with neither an unlock nor a step off.
    if (!use.current()) return;
    Unlock();
    if (Carrying* c = carrier_.get())
      if (SceneObj* h = hero_.get()) c->Debarkation(h);
    // Signalled last, and also when Debarkation found no free cell.
    use();
  });
}

ActionResult CarryingNode::OnExcute() {
  // A released carrier stops its glide: its end will never come.
  if (actionResult() == ActionResult::Running && !carrier_) {
    Unlock();
    SetActionResult(ActionResult::Failure);
  }
  return actionResult();
}

}  // namespace varnos
