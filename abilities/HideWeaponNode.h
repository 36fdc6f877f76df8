#pragma once

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// Hides the actor's weapon (before a throw) or shows it again. Finishes in its first step.
class HideWeaponNode : public PerformNode {
 public:
  void SetHideWeapon(Actor* actor, bool hide);
  Actor* actor() const { return mActor.get(); }
  bool hide() const { return mbHide; }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<Actor> mActor;
  bool mbHide = false;
};

}  // namespace varnos
