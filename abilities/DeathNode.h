#pragma once

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/LifeTarget.h"

namespace varnos {

// A death as it is shown: the target's hit points go to 0 (so its bar is empty when the death
// effect starts), then its death handling runs. Finishes in its first step.
class DeathNode : public PerformNode {
 public:
  void SetLifeTarget(LifeTarget* targter) { lifetarget_ = targter; }
  LifeTarget* lifetarget() const { return lifetarget_.get(); }
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override { return ActionResult::Success; }

 private:
  SceneObjRef<LifeTarget> lifetarget_;
};

}  // namespace varnos
