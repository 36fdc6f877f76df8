#include "platform/ui/TweenRotation.h"

namespace engine {

Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }
void TweenRotation::SetValue(const Vector3& v) { transform()->SetLocalEulerAngles(v); }
// The angles themselves are interpolated, so a turn of more than half a circle keeps its way.
void TweenRotation::OnUpdate(float factor, bool) {
  SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float dur, const Vector3& target) {
  auto* t = Tweener::Begin<TweenRotation>(go, dur);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = target;
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenRotation::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace engine
