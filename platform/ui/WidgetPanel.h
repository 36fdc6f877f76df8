#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector4.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/WidgetDrawCall.h"

namespace engine {

class Widget;

ENGINE_ENUM(PanelClipping, std::uint8_t, None = 0, SoftClip = 1)

// A group of widgets drawn together: it orders them by depth, batches them into draw calls,
// multiplies their alpha by its own and, when it clips, hides what lies outside its clip region
// (the base region moved by the clip offset, with soft edges `clipSoftness` wide). Panels are
// drawn by depth; every draw call of every panel gets a render queue in that order.
class WidgetPanel : public AnchoredRect {
  ENGINE_COMPONENT(WidgetPanel, AnchoredRect)
 public:
  using ClipMoved = std::function<void(WidgetPanel*)>;

  // A panel made or freed may be the one above another (awake or not): the kept lookups of
  // every panel are worked out again.
  WidgetPanel() { ++panelsEpoch_; }
  ~WidgetPanel() override { ++panelsEpoch_; }

  // Every enabled panel, by depth (equal depths in the order they were enabled).
  static const std::vector<WidgetPanel*>& list();
  // Updates every panel in depth order and hands out the render queues. The first panel runs it
  // after each frame's updates; tests and tools may call it directly.
  static void UpdateAll();

  std::int32_t startingRenderQueue = 3000;
  ClipMoved onClipMove;

  float alpha() const override { return alpha_; }
  void SetAlpha(float a) override;
  float finalAlpha() const override;
  int depth() const { return depth_; }
  void SetDepth(int d);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  PanelClipping clipping() const { return clipping_; }
  void SetClipping(PanelClipping c);
  bool hasClipping() const { return clipping_ == PanelClipping::SoftClip; }
  // Clipping panels from this one up the panel chain.
  int clipCount() const;
  // Centre (x, y) and size (z, w) in the panel's space.
  const Vector4& baseClipRegion() const { return baseClipRegion_; }
  void SetBaseClipRegion(const Vector4& r);
  // The base region moved by the clip offset; without clipping, the view around the panel.
  Vector4 finalClipRegion() const;
  const Vector2& clipOffset() const { return clipOffset_; }
  void SetClipOffset(const Vector2& offset);
  const Vector2& clipSoftness() const { return clipSoftness_; }
  void SetClipSoftness(const Vector2& s);
  // Size of the clip region, or of the screen for a panel that does not clip.
  Vector2 GetViewSize() const;
  std::array<Vector3, 4> localCorners() const override;

  WidgetPanel* parentPanel() const;
  // Inside the clip regions of this panel and the panels above it.
  bool IsVisible(const Vector3& worldPosition) const;
  bool IsVisible(const Widget* w) const;

  // How far content spanning min..max (panel space) must move to lie inside the clip region
  // less its softness; content larger than the region is moved to cover it instead.
  Vector3 CalculateConstrainOffset(const Vector2& min, const Vector2& max) const;
  // Moves `target` (whose content has `targetBounds` in panel space) by that offset, at once or
  // with a spring; false when it is already inside.
  bool ConstrainTargetToBounds(Transform* target, const Bounds& targetBounds, bool immediate);

  const std::vector<Widget*>& widgets() const { return widgets_; }
  const std::vector<std::unique_ptr<WidgetDrawCall>>& drawCalls() const { return drawCalls_; }
  int drawCallCount() const { return static_cast<int>(drawCalls_.size()); }
  // Re-batch passes so far (a steady frame makes none).
  std::uint64_t buildCount() const { return buildCount_; }

  // Rebuilds every widget and draw call now.
  void Refresh();
  void MarkChanged() { rebuild_ = true; }
  void SortWidgets() { sortNeeded_ = true; }

  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnAnchor(float lft, float bottom, float rgt, float top) override;

 private:
  friend class Widget;
  void AddWidget(Widget* w);
  void RemoveWidget(Widget* w);
  void UpdateSelf();
  void FillAllDrawCalls();
  // Every clip region from this panel up, in this panel's space, into the draw calls.
  void UpdateClipInfo();
  bool insideClipping() const;
  bool IsVisibleInPanelSpace(const Widget* w) const;
  static void SortList();
  static Vector2 ScreenSize();

  float alpha_ = 1;
  std::int32_t depth_ = 0;
  std::int32_t sortingOrder_ = 0;
  PanelClipping clipping_ = PanelClipping::None;
  Vector4 baseClipRegion_{0, 0, 300, 200};
  Vector2 clipOffset_;
  Vector2 clipSoftness_{4, 4};

  std::vector<Widget*> widgets_;
  std::vector<std::unique_ptr<WidgetDrawCall>> drawCalls_;
  std::vector<std::unique_ptr<WidgetDrawCall>> spare_;
  bool rebuild_ = true;
  bool sortNeeded_ = true;
  bool clipChanged_ = true;
  std::uint64_t buildCount_ = 0;
  std::uint64_t enableSeq_ = 0;
  AnchoredRect* parentRect_ = nullptr;
  Matrix4x4 worldToPanel_;
  std::uint64_t worldToPanelAt_ = 0;  // the world version worldToPanel_ was taken at
  // parentPanel() as last worked out, at these tree and panel epochs.
  mutable WidgetPanel* parentPanel_ = nullptr;
  mutable std::uint64_t parentPanelAt_[2] = {0, 0};
  // Counts panels made, freed, enabled, disabled or destroyed.
  static inline std::uint64_t panelsEpoch_ = 1;
};

}  // namespace engine
