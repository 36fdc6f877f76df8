/*
 * Blends a Widget's colour or, failing that, a Renderer's material colour between two ends.
 */
#include "platform/ui/TweenColor.h"

#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Widget.h"

namespace engine {

Color TweenColor::value() const {
  if (auto* w = gameObject()->GetComponent<Widget>()) return w->color();
  if (auto* r = gameObject()->GetComponent<Renderer>()) {
    // Reading needs no copy of its own, so the shared material serves here.
    if (auto m = r->sharedMaterial()) return m->color();
  }
  return Color::white();
}

void TweenColor::SetValue(const Color& c) {
  if (auto* w = gameObject()->GetComponent<Widget>()) {
    w->SetColor(c);
  } else if (auto* r = gameObject()->GetComponent<Renderer>()) {
    // The renderer's own copy, so that a shared material is not tinted everywhere.
    if (r->sharedMaterial()) r->material()->SetColor(c);
  }
}

// Unclamped, so an easing that overshoots 1 carries the colour past its target for a moment.
void TweenColor::OnUpdate(float factor, bool) { SetValue(Color::LerpUnclamped(from, to, factor)); }

TweenColor* TweenColor::Begin(GameObject* go, float dur, const Color& target) {
  auto* t = Tweener::Begin<TweenColor>(go, dur);
  if (!t) return nullptr;
  t->from = t->value();
  t->to = target;
  // No time to run: the target is applied within this call, and the onFinished callbacks are not
  // run.
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenColor::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace engine
