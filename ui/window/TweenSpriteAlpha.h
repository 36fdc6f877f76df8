#pragma once

#include "platform/sprite/BaseSprite.h"
#include "ui/window/WidgetTweener.h"

namespace varnos {

// Fades the sprite (of the sprite toolkit) on the object. The eased factor is clamped, so an
// overshooting easing never takes the alpha past its ends.
class TweenSpriteAlpha : public WidgetTweener {
  ENGINE_COMPONENT(TweenSpriteAlpha, WidgetTweener)
 public:
  float from = 1;
  float to = 1;
  bool mCached = false;
  engine::Ref<engine::BaseSprite> sprite;

  // 1 when the object has no sprite.
  float value();
  // Nothing when the object has no sprite.
  void SetValue(float a);
  float alpha() { return value(); }
  void SetAlpha(float a) { SetValue(a); }

  static TweenSpriteAlpha* Begin(engine::GameObject* go, float duration, float alpha);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Cache();
  void Reflect(engine::Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace varnos
