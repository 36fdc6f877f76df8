#include "ui/windows/ProcessWindow.h"

#include "core/curves/Curve.h"
#include "platform/ui/Slider.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ProcessWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mSlider", mSlider);
}

void ProcessWindow::OnSetWndParamList(const ParamList& params) {
  const float* cd = Param<float>(params, 0);
  const std::string* info = Param<std::string>(params, 1);
  const Callback* callback = Param<Callback>(params, 2);
  mCD = cd ? *cd : 0.0f;
  mInfo = info ? *info : std::string();
  mCallBack = callback ? *callback : Callback();
}

void ProcessWindow::OnOpenWindow() {
  // The first opening's hook runs a frame late: a bar closed meanwhile does not start.
  if (!hasOpen()) return;
  StopBar();
  if (engine::Slider* slider = mSlider.get()) slider->SetValue(0);
  if (LabelWidget* label = mLabName.get()) label->SetText(mInfo);
  std::int64_t id = Curve::GenerInstanceID();
  mCurveId = id;
  engine::Ref<ProcessWindow> self(this);
  Curve::StartCurve(
      id, Ease::Type::Linear, 0.0f, 1.0f, mCD,
      [self](float value) {
        ProcessWindow* w = self.get();
        if (engine::Slider* slider = w ? w->mSlider.get() : nullptr) slider->SetValue(value);
      },
      [self, id] {
        if (ProcessWindow* w = self.get()) w->OnBarFull(id);
      });
}

void ProcessWindow::OnCloseWindow() { StopBar(); }

void ProcessWindow::OnDestroy() {
  StopBar();
  MyWindow::OnDestroy();
}

// Quiet, so that a bar stopped while the tweens tick reports nothing more.
void ProcessWindow::StopBar() {
  if (mCurveId == 0) return;
  Curve::RemoverCurveQuiet(mCurveId);
  mCurveId = 0;
}

void ProcessWindow::OnBarFull(std::int64_t id) {
  // Only the bar of this opening may close the window.
  if (id != mCurveId) return;
  mCurveId = 0;
  Callback callback = mCallBack;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
  if (callback) callback();
}

}  // namespace varnos
