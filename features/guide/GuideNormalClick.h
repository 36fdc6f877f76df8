#pragma once

#include "features/guide/GuideClickStep.h"

namespace varnos {

// Points at a control of a window (the row's wndName and uiPath) until it is tapped. It shows
// once the window is open and on top; a path that names nothing still shows (without an effect)
// and closes at the next close test.
class GuideNormalClick : public GuideClickStep {
 public:
  using GuideClickStep::GuideClickStep;

  bool CanShow() override;
  bool CanClose() override;
  engine::Transform* GetGuideTransform() override;

  // The target found last (looked up again once it is gone).
  engine::Transform* targetTarns() const { return mTargetTarns.get(); }

 private:
  MyWindow* Window() const;

  engine::Ref<engine::Transform> mTargetTarns;
};

}  // namespace varnos
