#pragma once

#include "platform/ui/Tweener.h"

namespace engine {

// Moves the object's local (or world) position; an anchored widget moves with its anchors.
class TweenPosition : public Tweener {
  ENGINE_COMPONENT(TweenPosition, Tweener)
 public:
  Vector3 from{};
  Vector3 to{};
  bool worldSpace = false;
  Vector3 value() const;
  void SetValue(const Vector3& v);
  static TweenPosition* Begin(GameObject* go, float duration, const Vector3& target,
                              bool worldSpace = false);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Reflect(Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
