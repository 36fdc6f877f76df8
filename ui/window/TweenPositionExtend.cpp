/*
 * Moves an object by sampling one curve per axis at each tween update and writing the result
 * through SetPosition. That method chooses between world position, local position and shifting an
 * anchored rectangle, using the references cached on the component.
 */
#include "ui/window/TweenPositionExtend.h"

namespace varnos {

void TweenPositionExtend::Awake() {
  WidgetTweener::Awake();
  // Looked up once on waking, so a rectangle added to the object later is not used.
  mRect = gameObject()->GetComponent<engine::AnchoredRect>();
}

engine::Transform* TweenPositionExtend::cachedTransform() {
  if (!mTrans) mTrans = transform();
  return mTrans.get();
}

engine::Vector3 TweenPositionExtend::position() {
  engine::Transform* t = cachedTransform();
  return worldSpace ? t->position() : t->localPosition();
}

void TweenPositionExtend::SetPosition(const engine::Vector3& v) {
  engine::Transform* t = cachedTransform();
  engine::AnchoredRect* rect = mRect.get();
  // World space bypasses the rectangle even when it is anchored.
  if (!rect || !rect->isAnchored() || worldSpace) {
    if (worldSpace) {
      t->SetPosition(v);
    } else {
      t->SetLocalPosition(v);
    }
    return;
  }
  // The rectangle is moved by an offset, not to a place: from local (10, 20) to a target of (15,
  // 18) it moves by (5, -2). The depth difference is dropped, so z keeps its value.
  engine::Vector3 delta = v - t->localPosition();
  rect->Move(engine::Vector3(delta.x, delta.y, 0));
}

void TweenPositionExtend::OnUpdate(float factor, bool) {
  SetPosition(engine::Vector3(xCurveInfo.Sample(factor), yCurveInfo.Sample(factor),
                              zCurveInfo.Sample(factor)));
}

// The curves stay as the component holds them; only the space is set.
TweenPositionExtend* TweenPositionExtend::Begin(engine::GameObject* go, float duration,
                                                bool world) {
  auto* t = engine::Tweener::Begin<TweenPositionExtend>(go, duration);
  if (!t) return nullptr;
  t->worldSpace = world;
  if (duration <= 0) t->FinishAtOnce();
  return t;
}

TweenPositionExtend* TweenPositionExtend::Begin(engine::GameObject* go, float duration,
                                                const ValueCurveInfo& xValue,
                                                const ValueCurveInfo& yValue,
                                                const ValueCurveInfo& zValue, bool world) {
  auto* t = engine::Tweener::Begin<TweenPositionExtend>(go, duration);
  if (!t) return nullptr;
  // Space and curves are filled in before FinishAtOnce, so a tween without duration finishes with
  // these values.
  t->worldSpace = world;
  t->xCurveInfo = xValue;
  t->yCurveInfo = yValue;
  t->zCurveInfo = zValue;
  if (duration <= 0) t->FinishAtOnce();
  return t;
}

void TweenPositionExtend::Reflect(engine::Fields& f) {
  WidgetTweener::Reflect(f);
  f("xCurveInfo", xCurveInfo)("yCurveInfo", yCurveInfo)("zCurveInfo", zCurveInfo);
  f("worldSpace", worldSpace);
}

}  // namespace varnos
