#pragma once

#include "platform/sprite/TextMesh.h"
#include "ui/window/WidgetTweener.h"

namespace varnos {

// Fades the text mesh (of the sprite toolkit) on the object, both of its gradient colours
// together. The eased factor is clamped, as for the sprite fade.
class TweenTextAlpha : public WidgetTweener {
  ENGINE_COMPONENT(TweenTextAlpha, WidgetTweener)
 public:
  float from = 1;
  float to = 1;
  bool mCached = false;
  engine::Ref<engine::TextMesh> textMesh;

  // 1 when the object has no text mesh.
  float value();
  // Nothing when the object has no text mesh.
  void SetValue(float a);
  float alpha() { return value(); }
  void SetAlpha(float a) { SetValue(a); }

  static TweenTextAlpha* Begin(engine::GameObject* go, float duration, float alpha);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void Cache();
  void Reflect(engine::Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace varnos
