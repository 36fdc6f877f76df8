#pragma once

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"
#include "data/team/HurtText.h"

namespace varnos {

// The hurt particle over an actor, turned to the side its number drifts to. Finishes in its
// first step.
class HurtEffectNode : public PerformNode {
 public:
  void SetHurtEffect(Actor* actor, HurtText::MoveType movetype);
  Actor* actor() const { return mActor.get(); }
  HurtText::MoveType moveType() const { return mMoveType; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<Actor> mActor;
  HurtText::MoveType mMoveType = HurtText::MoveType::Middle;
};

}  // namespace varnos
