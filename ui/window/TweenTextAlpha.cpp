/*
 * Fades a text mesh by writing one alpha into both of its colours. Begin sets the ends of the
 * fade, then OnUpdate turns the eased factor into an alpha and hands it to SetValue, which looks
 * the mesh up on first use.
 */
#include "ui/window/TweenTextAlpha.h"

#include "platform/base/Mathf.h"

namespace varnos {

void TweenTextAlpha::Cache() {
  mCached = true;
  textMesh = gameObject()->GetComponent<engine::TextMesh>();
}

float TweenTextAlpha::value() {
  if (!mCached) Cache();
  engine::TextMesh* m = textMesh.get();
  return m ? m->color().a : 1.0f;
}

void TweenTextAlpha::SetValue(float a) {
  if (!mCached) Cache();
  engine::TextMesh* m = textMesh.get();
  if (!m) return;
  // Only the alpha changes; the red, green and blue already on the mesh are kept.
  engine::Color c = m->color();
  c.a = a;
  m->SetColor(c);
  engine::Color c2 = m->color2();
  c2.a = a;
  m->SetColor2(c2);
}

void TweenTextAlpha::OnUpdate(float factor, bool) {
  SetValue(engine::Mathf::Lerp(from, to, engine::Mathf::Clamp01(factor)));
}

TweenTextAlpha* TweenTextAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  auto* t = engine::Tweener::Begin<TweenTextAlpha>(go, duration);
  if (!t) return nullptr;
  // Starting from the alpha shown now avoids a jump when another fade was under way.
  t->from = t->value();
  t->to = alpha;
  if (duration <= 0) t->FinishAtOnce();
  return t;
}

void TweenTextAlpha::Reflect(engine::Fields& f) {
  WidgetTweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace varnos
