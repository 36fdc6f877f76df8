#pragma once

#include <cstdint>

#include "abilities/SceneObjRef.h"
#include "abilities/perform/PerformNode.h"
#include "actors/Actor.h"

namespace varnos {

// Grows or shrinks an actor's model to a scale over 0.2 s (the whole time, even to the scale it
// has); ends with its tween.
class ScaleChangeNode : public PerformNode {
 public:
  static constexpr float kTime = 0.2f;

  ScaleChangeNode();
  void SetScale(Actor* actor, float scale);
  Actor* actor() const { return actor_.get(); }
  float scale() const { return scale_; }
  void ResetData() override;

 protected:
  void OnEnter() override;

 private:
  SceneObjRef<Actor> actor_;
  float scale_ = 0;
  std::int64_t curveId_ = 0;
};

}  // namespace varnos
