#pragma once

#include "platform/ui/Tweener.h"

namespace engine {

// Turns the object between two local rotations given as Euler angles.
class TweenRotation : public Tweener {
  ENGINE_COMPONENT(TweenRotation, Tweener)
 public:
  Vector3 from{};
  Vector3 to{};

  Vector3 value() const;
  void SetValue(const Vector3& v);
  static TweenRotation* Begin(GameObject* go, float duration, const Vector3& target);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Reflect(Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
