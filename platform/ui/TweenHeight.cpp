/*
 * Animates a Widget's whole-number height by blending in floating point and rounding each step.
 */
#include "platform/ui/TweenHeight.h"

#include "platform/ui/Widget.h"

namespace engine {

int TweenHeight::value() const {
  if (auto* w = gameObject()->GetComponent<Widget>()) return w->height();
  // Without a widget, Begin therefore starts from 0 and SetValue does nothing.
  return 0;
}

void TweenHeight::SetValue(int v) {
  if (auto* w = gameObject()->GetComponent<Widget>()) w->SetHeight(v);
}

void TweenHeight::OnUpdate(float factor, bool) {
  // From 100 to 103 at factor 0.4 the blend is 101.2, which sets 101.
  SetValue(Mathf::RoundToInt(
      Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), factor)));
}

TweenHeight* TweenHeight::Begin(GameObject* go, float dur, int target) {
  auto* t = Tweener::Begin<TweenHeight>(go, dur);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = target;
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenHeight::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace engine
