#pragma once

#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class Transform;
}

namespace varnos {

class LabelWidget;
class ParticleCtrl;
class UIEffect;

// The overlay of the shown guide step: a pulsing effect on the control the step points at, an
// arrow beside it placed by the quadrant the control lies in, and the step's notice text at one
// of the template's marks ("pos" followed by the row's notice type). A guide-layer window: it
// neither asks the guide to re-check nor hides a window from the steps' tests. It holds at most
// one effect from the pool, returned when it closes or the target is gone.
class GuideWindow : public MyWindow {
  ENGINE_COMPONENT(GuideWindow, MyWindow)

 public:
  static constexpr const char* kGuideEffect = "Prefabs/Effect/GuideEffect";
  static constexpr int kEffectDepth = 100;

  engine::Ref<engine::Transform> mTrEffect;
  engine::Ref<engine::Transform> mArrowTrans;
  engine::Ref<engine::Transform> mTrNotice;
  engine::Ref<LabelWidget> mLabInfo;

  ParticleCtrl* guideEffect() const { return mParticleEffect.get(); }

  // Re-points the overlay at the current step's target.
  void OnRefreshGuide();
  // Gives the effect back to the pool.
  void ReverEffect();
  void OnClickClose() {}

  void Reflect(engine::Fields& f) override;

 protected:
  void OnInitWindow() override;
  void OnCloseWindow() override { ReverEffect(); }

 private:
  engine::Ref<ParticleCtrl> mParticleEffect;
  engine::Ref<UIEffect> mUIEffect;
};

}  // namespace varnos
