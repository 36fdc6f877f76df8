#pragma once

#include <cstdint>

#include "core/curves/Ease.h"
#include "platform/ui/Tweener.h"

namespace varnos {

// The game's side of the toolkit's tween base. The toolkit's `method` holds an `Ease::Type`:
// linking this library makes every toolkit tween (the stock position, scale, rotation, colour
// and alpha tweens too) ease through `Ease`, or through `animationCurve` when `useEaseCurve` is
// off. A tween without a curve in that case runs linear.
class WidgetTweener : public engine::Tweener {
  ENGINE_COMPONENT(WidgetTweener, engine::Tweener)
 public:
  // The easing that the toolkit's `method` stands for. A value outside `Ease::Type` (bad
  // template data) eases linearly.
  static float EaseByType(std::int32_t method, float t);
  // Makes the toolkit ease through `Ease`; done once when the library loads, safe to repeat.
  static void InstallEasing();

  static Ease::Type EaseType(const engine::Tweener& tween);
  static void SetEaseType(engine::Tweener& tween, Ease::Type type);
  Ease::Type easeType() const { return EaseType(*this); }
  void SetEaseType(Ease::Type type) { SetEaseType(*this, type); }
};

}  // namespace varnos
