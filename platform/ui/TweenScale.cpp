/*
 * Blends an object's local scale between two vectors, component by component.
 */
#include "platform/ui/TweenScale.h"

namespace engine {

Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::SetValue(const Vector3& v) { transform()->SetLocalScale(v); }
void TweenScale::OnUpdate(float factor, bool) {
  // The factor may leave 0 to 1: from 1 to 2 at factor 1.1 gives a scale of 2.1.
  SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenScale* TweenScale::Begin(GameObject* go, float dur, const Vector3& target) {
  auto* t = Tweener::Begin<TweenScale>(go, dur);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = target;
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenScale::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace engine
