/*
 * Fades a sprite by rewriting only the alpha of its colour, with the sprite looked up on first
 * use.
 */
#include "ui/window/TweenSpriteAlpha.h"

#include "platform/base/Mathf.h"

namespace varnos {

void TweenSpriteAlpha::Cache() {
  // Set even when no sprite is found, so the lookup is not repeated; value() then gives 1 and
  // SetValue does nothing.
  mCached = true;
  sprite = gameObject()->GetComponent<engine::BaseSprite>();
}

float TweenSpriteAlpha::value() {
  if (!mCached) Cache();
  engine::BaseSprite* s = sprite.get();
  return s ? s->color().a : 1.0f;
}

void TweenSpriteAlpha::SetValue(float a) {
  if (!mCached) Cache();
  engine::BaseSprite* s = sprite.get();
  if (!s) return;
  engine::Color c = s->color();
  c.a = a;
  s->SetColor(c);
}

void TweenSpriteAlpha::OnUpdate(float factor, bool) {
  // The clamp stops an overshooting factor: from 0.2 to 1, 0.5 gives 0.6 and 1.2 gives 1.
  SetValue(engine::Mathf::Lerp(from, to, engine::Mathf::Clamp01(factor)));
}

TweenSpriteAlpha* TweenSpriteAlpha::Begin(engine::GameObject* go, float duration, float alpha) {
  auto* t = engine::Tweener::Begin<TweenSpriteAlpha>(go, duration);
  if (!t) return nullptr;
  // Starts from the alpha shown now, so the fade begins without a jump.
  t->from = t->value();
  t->to = alpha;
  if (duration <= 0) t->FinishAtOnce();
  return t;
}

void TweenSpriteAlpha::Reflect(engine::Fields& f) {
  WidgetTweener::Reflect(f);
  f("from", from)("to", to);
}

}  // namespace varnos
