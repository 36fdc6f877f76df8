/*
 * Declares a tween whose two ends are whole-number widget heights.
 */
#pragma once

#include "platform/ui/Tweener.h"

namespace engine {

// Animates the height of the widget on the object.
class TweenHeight : public Tweener {
  ENGINE_COMPONENT(TweenHeight, Tweener)
 public:
  std::int32_t from = 100;
  std::int32_t to = 100;

  int value() const;
  void SetValue(int v);
  static TweenHeight* Begin(GameObject* go, float duration, int target);

  // Takes the height at the moment of the call; later resizing of the widget does not alter the
  // stored end.
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Reflect(Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
