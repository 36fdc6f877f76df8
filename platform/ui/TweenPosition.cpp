/*
 * Moves an object between two positions, in world or local space as worldSpace selects.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/ui/AnchoredRect.h"

namespace engine {

Vector3 TweenPosition::value() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::SetValue(const Vector3& v) {
  auto* rect = gameObject()->GetComponent<AnchoredRect>();
  if (rect && rect->isAnchored() && !worldSpace) {
    // Move takes an offset, so the wanted position becomes a distance: going from x 10 to x 25
    // passes 15.
    rect->Move(v - transform()->localPosition());
  } else if (worldSpace) {
    transform()->SetPosition(v);
  } else {
    transform()->SetLocalPosition(v);
  }
}

void TweenPosition::OnUpdate(float factor, bool) {
  SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(GameObject* go, float dur, const Vector3& target, bool world) {
  auto* t = Tweener::Begin<TweenPosition>(go, dur);
  if (!t) return nullptr;
  // Must come before value(), which reads the flag to choose the space of the starting point.
  t->worldSpace = world;
  t->from = t->value();
  t->to = target;
  if (dur <= 0) t->FinishAtOnce();
  return t;
}

void TweenPosition::Reflect(Fields& f) {
  Tweener::Reflect(f);
  f("from", from)("to", to)("worldSpace", worldSpace);
}

}  // namespace engine
