/*
 * Fades an AnchoredRect or, where there is none, the material of a Renderer, by blending between
 * two alpha values.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/AnchoredRect.h"

namespace engine {

float TweenAlpha::value() const {
  if (auto* r = gameObject()->GetComponent<AnchoredRect>()) return r->alpha();
  if (auto* r = gameObject()->GetComponent<Renderer>()) {
    if (auto m = r->sharedMaterial()) return m->color().a;
  }
  // With nothing to fade, the object counts as opaque.
  return 1;
}

void TweenAlpha::SetValue(float a) {
  if (auto* rect = gameObject()->GetComponent<AnchoredRect>()) {
    rect->SetAlpha(a);
  } else if (auto* r = gameObject()->GetComponent<Renderer>()) {
    if (r->sharedMaterial()) {
      // Writing goes through the renderer's own material, so others sharing the original keep
      // their alpha.
      auto m = r->material();
      Color c = m->color();
      c.a = a;
      m->SetColor(c);
    }
  }
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Mathf::LerpUnclamped(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(GameObject* go, float dur, float target) {
  auto* t = Tweener::Begin<TweenAlpha>(go, dur);
  if (!t) return nullptr;
  // Starting at the present alpha avoids a jump when a fade is interrupted by another.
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
