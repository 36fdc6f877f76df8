#include "platform/ui/TweenAlpha.h"

#include "platform/ui/AnchoredRect.h"

namespace engine {

float TweenAlpha::value() const {
  if (auto* r = gameObject()->GetComponent<AnchoredRect>()) return r->alpha();
  return 1;
}

void TweenAlpha::SetValue(float a) {
  if (auto* r = gameObject()->GetComponent<AnchoredRect>()) r->SetAlpha(a);
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Mathf::LerpUnclamped(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float dur, float target) {
  auto* t = Tweener::Begin<TweenAlpha>(go, dur);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = target;
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenAlpha::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace engine
