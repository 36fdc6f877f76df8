#pragma once

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "abilities/perform/ThingNode.h"
#include "platform/base/Ref.h"
#include "world/kinds/Carrying.h"

namespace varnos {

// A ride on a carrier: the running tree is locked while the hero is seated and the carrier
// glides; at the end the tree is unlocked, the hero steps off and the node succeeds. Without a
// carrier or a hero it fails at once; a carrier released during the ride fails it and unlocks.
class CarryingNode : public PerformNode {
 public:
  // `thing` is the runner playing the tree (may be none).
  void SetInfo(Carrying* carrier, SceneObj* hero, ThingNode* thing);
  void ResetData() override;

 protected:
  void OnEnter() override;
  ActionResult OnExcute() override;

 private:
  void Unlock();

  SceneObjRef<Carrying> carrier_;
  SceneObjRef<SceneObj> hero_;
  engine::Ref<ThingNode> thing_;
  bool locked_ = false;
};

}  // namespace varnos
