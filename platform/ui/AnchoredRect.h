#pragma once

#include <array>
#include <cstdint>

#include "platform/base/EnumInfo.h"
#include "platform/base/Vector3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Transform.h"

namespace engine {

class WidgetPanel;

ENGINE_ENUM(AnchorUpdate, std::uint8_t, OnEnable = 0, OnUpdate = 1, OnStart = 2)

// One side's anchor: a point `relative` of the way across the target's extent (0 its left or
// bottom, 1 its right or top) plus `absolute` pixels.
struct AnchorPoint {
  Ref<Transform> target;
  float relative = 0;
  std::int32_t absolute = 0;

  void Set(Transform* t, float rel, float abs) {
    target = Ref<Transform>(t);
    relative = rel;
    absolute = static_cast<std::int32_t>(abs);
  }
  void Reflect(Fields& f) { f("target", target)("relative", relative)("absolute", absolute); }
};

// The common base of widgets and panels: a rectangle in its object's space whose sides can
// follow the sides of other rectangles (anchors). Corners run bottom-left, top-left, top-right,
// bottom-right.
class AnchoredRect : public Component {
  ENGINE_COMPONENT(AnchoredRect, Component)
 public:
  AnchorPoint leftAnchor;
  AnchorPoint rightAnchor;
  AnchorPoint bottomAnchor;
  AnchorPoint topAnchor;
  AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

  bool isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
  }
  bool isAnchoredHorizontally() const { return leftAnchor.target || rightAnchor.target; }
  bool isAnchoredVertically() const { return bottomAnchor.target || topAnchor.target; }

  // Alpha as seen on screen: this rect's alpha times that of the rects above it.
  virtual float finalAlpha() const = 0;
  // Counts the changes of any rect's own alpha (what finalAlpha multiplies), so that a widget
  // works its final alpha out again only after one.
  static std::uint64_t alphaEpoch() { return alphaEpoch_; }
  virtual float alpha() const = 0;
  virtual void SetAlpha(float a) = 0;
  // Corners in the object's space and in world space.
  virtual std::array<Vector3, 4> localCorners() const = 0;
  std::array<Vector3, 4> worldCorners() const;
  // The rect's sides (left, top, right, bottom mid-points) in the space of `relativeTo`
  // (world space when null).
  virtual std::array<Vector3, 4> GetSides(const Transform* relativeTo) const;

  // Anchors every side to `t` at its edges plus the given pixel offsets.
  void SetAnchor(Transform* t, int left, int bottom, int right, int top);
  void ResetAnchors();
  // Re-runs the anchoring now (widgets lay out again after a screen change).
  void UpdateAnchors();
  // Moves the object and shifts the anchors with it, so that the move stays.
  void Move(const Vector3& delta);

  // The nearest rect above this one (in the parent chain), or null.
  AnchoredRect* parentRect() const;

  void Reflect(Fields& f) override;

 protected:
  static void AlphaChanged() { ++alphaEpoch_; }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  // Applies the anchored sides (in the parent's space): lft, bottom, rgt, top; a side that is
  // not anchored keeps its current value.
  virtual void OnAnchor(float lft, float bottom, float rgt, float top) = 0;

 private:
  static inline std::uint64_t alphaEpoch_ = 1;
  bool started_ = false;
  void RunAnchors();
};

}  // namespace engine
