#pragma once

#include "platform/ui/Tweener.h"

namespace engine {

// Fades the widget or the panel on the object (or the renderer's material alpha).
class TweenAlpha : public Tweener {
  ENGINE_COMPONENT(TweenAlpha, Tweener)
 public:
  float from = 1;
  float to = 1;

  float value() const;
  void SetValue(float v);
  static TweenAlpha* Begin(GameObject* go, float duration, float target);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Reflect(Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
