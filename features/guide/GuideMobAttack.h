#pragma once

#include "abilities/SceneObjRef.h"
#include "features/guide/GuideLeadStep.h"

namespace varnos {

class Actor;
class TileMapManager;

// Leads the hero along the path to the actor that stood on the row's cell when the step could
// show, then points at the attack button; done when that actor dies.
class GuideMobAttack : public GuideLeadStep {
 public:
  using GuideLeadStep::GuideLeadStep;
  ~GuideMobAttack() override;

  bool CanShow() override;
  bool CanClose() override { return false; }
  engine::Transform* GetGuideTransform() override;

  Actor* mobActor() const { return mMobActor.get(); }

 protected:
  void OnShow() override;
  void OnFinish() override;

 private:
  void OnActorDeath(Actor* actor);
  void RemoveDeathHandler();

  SceneObjRef<Actor> mMobActor;
  TileMapManager* mMap = nullptr;
};

}  // namespace varnos
