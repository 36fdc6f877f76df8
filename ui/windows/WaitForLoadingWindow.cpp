#include "ui/windows/WaitForLoadingWindow.h"

#include "core/text/LanguageManager.h"
#include "platform/physics/BoxCollider.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

void WaitForLoadingWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mBoxCollider", mBoxCollider);
  f("mLabInfo", mLabInfo);
}

void WaitForLoadingWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
}

void WaitForLoadingWindow::OnSetWndParamList(const ParamList& params) {
  const bool* block = Param<bool>(params, 0);
  mIsBoxEnable = block ? *block : true;
}

void WaitForLoadingWindow::OnOpenWindow() {
  ShowText(kWaitText);
  if (engine::BoxCollider* box = mBoxCollider.get()) box->SetEnabled(mIsBoxEnable);
}

// An opening without parameters blocks touches again, whatever the last opener asked.
void WaitForLoadingWindow::OnCloseWindow() { mIsBoxEnable = true; }

void WaitForLoadingWindow::OnRegisterEvent() {
  engine::Ref<WaitForLoadingWindow> self(this);
  RegisterEvent(GeneratorType::VerifyPruchaseOnServer,
                EventCallback::Bind(engine::NewDelegateToken(), [self](const EventArgs*) {
                  if (WaitForLoadingWindow* w = self.get()) w->ShowText(kVerifyText);
                }));
}

void WaitForLoadingWindow::ShowText(int lanID) {
  if (LabelWidget* label = mLabInfo.get())
    label->SetText(LanguageManager::Instance().GetLanguage(lanID));
}

}  // namespace varnos
