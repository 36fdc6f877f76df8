#pragma once

#include "abilities/SceneObjRef.h"
#include "features/guide/GuideItemStep.h"

namespace varnos {

class Actor;

// Turns the hero towards the actor on the row's cell (the numbers after the item sub type) with
// the move button of that direction, then points at the quick-bar cell of the item to throw.
class UseAttackItemClick : public GuideItemStep {
 public:
  using GuideItemStep::GuideItemStep;

  void InitParam() override;
  bool CanShow() override;
  engine::Transform* GetGuideTransform() override;

  int lx() const { return mLx; }
  int ly() const { return mLy; }
  Actor* mobActor() const { return mMobActor.get(); }

 private:
  int mLx = 0;
  int mLy = 0;
  SceneObjRef<Actor> mMobActor;
};

}  // namespace varnos
