#pragma once

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// Wakes an actor (awake true) or puts it to sleep; an actor left asleep shows "tanhao" over
// its head. Finishes in its first step.
class ActorSleepNode : public PerformNode {
 public:
  static constexpr const char* kSleepMark = "tanhao";

  void SetSleep(Actor* mob, bool awake);
  Actor* actor() const { return actor_.get(); }
  bool awake() const { return awake_; }
  void ResetData() override;

 protected:
  ActionResult OnExcute() override;

 private:
  SceneObjRef<Actor> actor_;
  bool awake_ = false;
};

}  // namespace varnos
