/*
 * Animates a Widget's whole-number width, with a float blend rounded at each step.
 */
#include "platform/ui/TweenWidth.h"

#include "platform/ui/Widget.h"

namespace engine {

int TweenWidth::value() const {
  if (auto* w = gameObject()->GetComponent<Widget>()) return w->width();
  return 0;
}

void TweenWidth::SetValue(int v) {
  if (auto* w = gameObject()->GetComponent<Widget>()) w->SetWidth(v);
}

void TweenWidth::OnUpdate(float factor, bool) {
  // Rounding to nearest keeps the steps even: from 10 to 20 at factor 0.38 the blend 13.8 sets 14.
  SetValue(Mathf::RoundToInt(
      Mathf::LerpUnclamped(static_cast<float>(from), static_cast<float>(to), factor)));
}

TweenWidth* TweenWidth::Begin(GameObject* go, float dur, int target) {
  auto* t = Tweener::Begin<TweenWidth>(go, dur);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = target;
  // Ends the tween here, so the new width is already set when Begin returns.
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenWidth::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace engine
