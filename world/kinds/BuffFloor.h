#pragma once

#include "platform/base/Ref.h"
#include "render/sprite/TileBehaviorType.h"
#include "world/kinds/FloorBase.h"

namespace varnos {

class Actor;
class BuffImpact;
struct EventArgs;

// A floor that shows, by the tint of the surface tile on its cell, whether an actor stands on it
// and takes its buff. No SceneObjType names it: a feature that places buff floors subscribes its
// handlers and sets the buff it gives.
class BuffFloor : public FloorBase {
 public:
  engine::Ref<SceneObj> mBuffActor;
  BuffImpact* mBuffImp = nullptr;

  // Off the town stage, one frame later: lit when an actor stands on the cell.
  void OnInit() override;
  void OnDestroy() override;
  // The surface tile of the cell white when shown, dark otherwise.
  void SetBuffEffect(bool show);
  void PlayerCoordinateChange(SceneObj* obj, int lastX, int lastY);
  void OnActorDeath(const EventArgs* e);
  bool Knock();
  void ToReplace(TileBehaviorType behaviour);
  // The kind of the sprite its knock replacement shows; None without one.
  SceneObjType WellLidType() const;

 private:
  // The actor loses the floor's buff and both are forgotten.
  void LoseBuff();
};

}  // namespace varnos
