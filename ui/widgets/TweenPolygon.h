#pragma once

#include <utility>
#include <vector>

#include "platform/base/Ref.h"
#include "ui/window/WidgetTweener.h"

namespace varnos {

class UIPolygon;

// Tweens the corner ratios of the polygon on its object from their values at the begin to the
// listed ones.
class TweenPolygon : public WidgetTweener {
  ENGINE_COMPONENT(TweenPolygon, WidgetTweener)

 public:
  std::vector<float> from;
  std::vector<float> to;

  // Pairs of (corner, ratio); corners outside the polygon are ignored, a later pair for a corner
  // wins. No time to tween applies the end at once.
  static TweenPolygon* Begin(engine::GameObject* go, float duration,
                             const std::vector<std::pair<int, float>>& pairs);

  // Forward to the polygon; nothing (0) without one.
  void SetSideRatio(int side, float ratio);
  float GetSideRatio(int side);
  int GetSide();
  UIPolygon* polygon();

  void Reflect(engine::Fields& f) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  engine::Ref<UIPolygon> polygon_;
};

}  // namespace varnos
