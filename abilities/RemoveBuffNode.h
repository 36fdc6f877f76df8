#pragma once

#include <cstdint>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// Removes the actor's buff of an id (nothing when it has none). Finishes in its first step.
class RemoveBuffNode : public PerformNode {
 public:
  void SetBuffInfo(Actor* actor, std::int32_t buffid);
  Actor* actor() const { return mActor.get(); }
  std::int32_t buffID() const { return mBuffID; }
  void ResetData() override;

 protected:
  ActionResult OnExcute() override;

 private:
  SceneObjRef<Actor> mActor;
  std::int32_t mBuffID = 0;
};

}  // namespace varnos
