/*
 * Declares a tween between two local scales, stored as vectors so that each axis can differ.
 */
#pragma once

#include "platform/ui/Tweener.h"

namespace engine {

// Scales the object (local scale).
class TweenScale : public Tweener {
  ENGINE_COMPONENT(TweenScale, Tweener)
 public:
  // Both ends default to unit scale, so a tween left unset holds the object at scale 1.
  Vector3 from{1, 1, 1};
  Vector3 to{1, 1, 1};

  Vector3 value() const;
  void SetValue(const Vector3& v);
  static TweenScale* Begin(GameObject* go, float duration, const Vector3& target);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Reflect(Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
