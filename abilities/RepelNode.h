#pragma once

#include <cstdint>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// A knock-back: the actor slides to a neighbouring cell over 0.35 s whatever the distance, its
// map cell changing when its position crosses into the new cell; ends with its tween. An actor
// without a canvas does not move, but the slide still lasts its time.
class RepelNode : public PerformNode {
 public:
  static constexpr float kTime = 0.35f;

  RepelNode();
  void SetActor(Actor* hurter, std::int32_t x, std::int32_t y);
  Actor* hurter() const { return hurter_.get(); }
  void ResetData() override;

 protected:
  void OnEnter() override;

 private:
  SceneObjRef<Actor> hurter_;
  std::int32_t nextX = 0;
  std::int32_t nextY = 0;
  std::int64_t curveId_ = 0;
};

}  // namespace varnos
