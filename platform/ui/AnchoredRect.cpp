/*
 * Places a rectangle by tying its edges to other transforms. RunAnchors works out the four edges
 * in the parent's space, starting from the present ones, and hands them to OnAnchor. Start
 * triggers the first run whatever the update mode; later runs come from OnEnable, Update or an
 * explicit UpdateAnchors, depending on updateAnchors.
 */
#include "platform/ui/AnchoredRect.h"

#include "platform/base/Mathf.h"
#include "platform/objects/GameObject.h"

namespace engine {

std::array<Vector3, 4> AnchoredRect::worldCorners() const {
  std::array<Vector3, 4> c = localCorners();
  const Transform* t = transform();
  for (auto& v : c) v = t->TransformPoint(v);
  return c;
}

std::array<Vector3, 4> AnchoredRect::GetSides(const Transform* relativeTo) const {
  std::array<Vector3, 4> c = worldCorners();
  // The sides come out as left, top, right, bottom. RunAnchors depends on this order, reading x
  // from 0 and 2 and y from 3 and 1.
  std::array<Vector3, 4> sides = {(c[0] + c[1]) * 0.5f, (c[1] + c[2]) * 0.5f, (c[2] + c[3]) * 0.5f,
                                  (c[3] + c[0]) * 0.5f};
  if (relativeTo)
    for (auto& v : sides) v = relativeTo->InverseTransformPoint(v);
  return sides;
}

// Each edge is tied to the same edge of the target plus an offset, so an inset of 10 all round is
// (t, 10, 10, -10, -10).
void AnchoredRect::SetAnchor(Transform* t, int left, int bottom, int right, int top) {
  leftAnchor.Set(t, 0, static_cast<float>(left));
  rightAnchor.Set(t, 1, static_cast<float>(right));
  bottomAnchor.Set(t, 0, static_cast<float>(bottom));
  topAnchor.Set(t, 1, static_cast<float>(top));
  UpdateAnchors();
}

void AnchoredRect::ResetAnchors() {
  leftAnchor = rightAnchor = bottomAnchor = topAnchor = AnchorPoint();
}

AnchoredRect* AnchoredRect::parentRect() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* r = t->gameObject()->GetComponent<AnchoredRect>()) return r;
  return nullptr;
}

void AnchoredRect::UpdateAnchors() {
  if (isAnchored()) RunAnchors();
}

void AnchoredRect::RunAnchors() {
  Transform* parent = transform()->parent();
  auto sidesOf = [parent](const Transform* target, std::array<Vector3, 4>& sides) {
    if (auto* r = target->gameObject()->GetComponent<AnchoredRect>()) {
      sides = r->GetSides(parent);
    } else {
      // A target without an AnchoredRect counts as a point: all its sides coincide, so the
      // relative part of an anchor has no effect.
      Vector3 p = parent ? parent->InverseTransformPoint(target->position()) : target->position();
      sides = {p, p, p, p};
    }
  };
  std::array<Vector3, 4> local = localCorners();
  Vector3 pos = transform()->localPosition();
  // The present edges are the defaults, so an edge without a usable target stays where it is.
  float lft = pos.x + local[0].x, rgt = pos.x + local[2].x;
  float bottom = pos.y + local[0].y, top = pos.y + local[2].y;
  std::array<Vector3, 4> sides;
  auto side = [&](const AnchorPoint& a, bool horizontal, float& value) {
    Transform* t = a.target.get();
    if (!t || t == transform()) return;
    sidesOf(t, sides);
    // With target sides at x 100 and 300, relative 0.5 and absolute -20 give 200 - 20 = 180.
    value = horizontal ? Mathf::LerpUnclamped(sides[0].x, sides[2].x, a.relative)
                       : Mathf::LerpUnclamped(sides[3].y, sides[1].y, a.relative);
    value += static_cast<float>(a.absolute);
  };
  side(leftAnchor, true, lft);
  side(rightAnchor, true, rgt);
  side(bottomAnchor, false, bottom);
  side(topAnchor, false, top);
  OnAnchor(lft, bottom, rgt, top);
}

// Shifts the offsets of anchored edges along with the position, so that the next anchor run does
// not pull the rectangle back. Offsets are whole numbers: a delta of 2.4 adds 2.
void AnchoredRect::Move(const Vector3& delta) {
  Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + delta);
  auto shift = [](AnchorPoint& a, float d) {
    if (a.target) a.absolute += static_cast<std::int32_t>(Mathf::Round(d));
  };
  shift(leftAnchor, delta.x);
  shift(rightAnchor, delta.x);
  shift(bottomAnchor, delta.y);
  shift(topAnchor, delta.y);
}

void AnchoredRect::OnEnable() {
  // An enable before Start is ignored, as Start runs the anchors itself.
  if (started_ && updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}

void AnchoredRect::Start() {
  started_ = true;
  UpdateAnchors();
}

void AnchoredRect::Update() {
  if (updateAnchors == AnchorUpdate::OnUpdate && isAnchored()) RunAnchors();
}

void AnchoredRect::Reflect(Fields& f) {
  Component::Reflect(f);
  f("leftAnchor", leftAnchor)("rightAnchor", rightAnchor)("bottomAnchor", bottomAnchor);
  f("topAnchor", topAnchor)("updateAnchors", updateAnchors);
}

}  // namespace engine
