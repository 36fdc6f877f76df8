#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/EnumInfo.h"
#include "platform/base/Vector2.h"
#include "platform/objects/Component.h"
#include "platform/objects/RuntimeAction.h"

namespace engine {

ENGINE_ENUM(RootScaling, std::uint8_t, Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2)

// The top of a UI tree: it scales its object so that the UI camera (an orthographic size of 1)
// sees `activeHeight` UI units from the bottom of the screen to the top. Constrained roots keep
// the designed manualWidth x manualHeight area in view: fitting the height, the width, or both
// (whichever keeps all of it visible); flexible roots use the screen's own pixels within a
// minimum and maximum height. When the screen size changes every root announces it and
// re-anchors every widget below it. The roots, the screen size last seen and the listeners
// belong to the current runtime.
class WidgetRoot : public Component {
  ENGINE_COMPONENT(WidgetRoot, Component)
 public:
  // The enabled roots of the current runtime.
  static const std::vector<WidgetRoot*>& list();
  // The nearest root at or above the transform, else nullptr.
  static WidgetRoot* FindRoot(const Transform* t);
  // Told after the screen size changed, once per change, before the widgets re-anchor.
  static const RuntimeAction<>& onScreenResize() { return onScreenResize_; }
  // The active height for a screen (pixels) under the given settings.
  static int GetActiveHeight(RootScaling style, Vector2 screen, int manualWidth, int manualHeight,
                             int minimumHeight, int maximumHeight, bool fitWidth, bool fitHeight);
  // The screen size the roots lay out for, in pixels.
  static Vector2 screenSize();

  RootScaling scalingStyle = RootScaling::Constrained;
  std::int32_t manualWidth = 1280;
  std::int32_t manualHeight = 720;
  std::int32_t minimumHeight = 320;
  std::int32_t maximumHeight = 1536;
  bool fitWidth = false;
  bool fitHeight = true;

  int activeHeight() const;
  // UI units per screen pixel.
  float pixelSizeAdjustment() const;
  // Sets the scale now (done each frame when the screen changed).
  void UpdateScale();
  // Lays every widget and panel under this root out again by its anchors.
  void BroadcastUpdateAnchors();

  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static inline const RuntimeAction<> onScreenResize_;
};

}  // namespace engine
