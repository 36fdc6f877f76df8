/*
 * Walks a point round a rectangle held in the target's local space and puts this object at its
 * world position. SetTarget measures the corners and resets the walk; Step measures first if
 * needed, then advances one edge.
 */
#include "ui/widgets/StraightAround.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/ui/WidgetMath.h"

namespace varnos {

void StraightAround::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("Speed", Speed)("mTarget", mTarget);
}

void StraightAround::SetTarget(engine::Transform* target) {
  mTarget = engine::Ref<engine::Transform>(target);
  measured_ = true;
  if (!target) return;
  engine::Bounds b = engine::WidgetMath::CalculateAbsoluteWidgetBounds(target);
  leftBottom = target->InverseTransformPoint(b.min());
  rightTop = target->InverseTransformPoint(b.max());
  currentPoint = leftBottom;
  // Step compares against this position, so it must be stored at each measurement or the walk
  // would restart every frame.
  targetPos = target->position();
}

void StraightAround::Update() { Step(engine::Time::deltaTime()); }

void StraightAround::Step(float deltaTime) {
  engine::Transform* target = mTarget.get();
  if (!target || !target->gameObject()->activeInHierarchy()) return;
  if (!measured_ || target->position() != targetPos) SetTarget(target);
  float step = Speed * deltaTime;
  float x = currentPoint.x, y = currentPoint.y;
  float left = leftBottom.x, bottom = leftBottom.y, right = rightTop.x, top = rightTop.y;
  // Exact comparison works because min and max land the point on the corner value itself. At y =
  // 95 with top 100, a step of 10 gives 100; the remaining 5 is dropped and the next frame moves
  // right.
  if (x == left && y != top) {
    y = std::min(y + step, top);
  } else if (y == top && x != right) {
    x = std::min(x + step, right);
  } else if (x == right && y != bottom) {
    y = std::max(y - step, bottom);
  } else {
    x = std::max(x - step, left);
  }
  currentPoint.x = x;
  currentPoint.y = y;
  transform()->SetPosition(target->TransformPoint(currentPoint));
}

}  // namespace varnos
