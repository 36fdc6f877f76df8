#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class WidgetRoot;
}

namespace varnos {

// Sits on the UI root and fits the 1080 x 720 design to the screen's aspect ratio: screens wider
// than the reference ratio (and very narrow ones) keep the full design height, those between
// 1.3 and the reference keep the full design width, and the reference ratio itself keeps the
// fixed size. It decides again whenever the screen size changes.
class UIAdaption : public engine::Component {
  ENGINE_COMPONENT(UIAdaption, engine::Component)

 public:
  static constexpr std::int32_t kDesignWidth = 1080;
  static constexpr std::int32_t kDesignHeight = 720;
  // Below this ratio the design height is kept again.
  static constexpr float kNarrowAspect = 1.3f;

  engine::Ref<engine::WidgetRoot> mRoot;
  float iphone5Aspect = 1.775f;
  // The design's ratio (width over height): the only one the decision reads.
  float iphone4Aspect = 1.5f;
  float ipadAspect = 1.333f;

  void UpdateAdaption();
  // The handler of the screen-resize notice.
  void ScreenSizeChanged();

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // A frame later, every UI root lays its widgets out again; then `andAdapt` re-decides.
  void UpdateAnchorsNextFrame(bool andAdapt);

  engine::DelegateToken mResizeToken = 0;
  std::int64_t mFramerId = 0;
  bool mAdaptAfterAnchors = false;
};

}  // namespace varnos
