/*
 * Shows a waiting message, with an optional touch-blocking box, and ends itself when a deadline
 * passes. Open sends the block flag and the limit as a parameter list; OnSetWndParamList stores
 * them and OnOpenWindow applies them, so they must arrive before the opening. OnUpdate then
 * watches the deadline.
 */
#include "ui/windows/WaitForLoadingWindow.h"

#include <string>

#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/team/IGameNotice.h"
#include "platform/physics/BoxCollider.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void WaitForLoadingWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mBoxCollider", mBoxCollider);
  f("mLabInfo", mLabInfo);
}

WaitForLoadingWindow* WaitForLoadingWindow::Open(bool block, float seconds) {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->OpenWindowByParamList<WaitForLoadingWindow>(ParamList{block, seconds}) : nullptr;
}

void WaitForLoadingWindow::Close() {
  if (UIManager* ui = UIManager::TryGetInstance()) {
    WaitForLoadingWindow* w = ui->FindWindow<WaitForLoadingWindow>();
    // Does nothing if the window was never created or is already closed, so callers need not
    // check.
    if (w && w->hasOpen()) ui->CloseWindow(w);
  }
}

void WaitForLoadingWindow::OnInitWindow() {
  mbLockDepth = true;
  mbGuideLayerWnd = true;
}

// Parameters are found by position and type. A missing flag means blocking, and a missing, zero or
// negative limit becomes kAnswerWait, so a wait cannot be made endless by passing 0.
void WaitForLoadingWindow::OnSetWndParamList(const ParamList& params) {
  const bool* block = Param<bool>(params, 0);
  mIsBoxEnable = block ? *block : true;
  const float* seconds = Param<float>(params, 1);
  mTimeLimit = seconds && *seconds > 0 ? *seconds : kAnswerWait;
}

void WaitForLoadingWindow::OnOpenWindow() {
  ShowText(kWaitText);
  if (engine::BoxCollider* box = mBoxCollider.get()) box->SetEnabled(mIsBoxEnable);
  mDeadline.Start(mTimeLimit);
}

// An opening without parameters blocks touches again and waits the usual time, whatever the
// last opener asked.
void WaitForLoadingWindow::OnCloseWindow() {
  mDeadline.Cancel();
  mIsBoxEnable = true;
  mTimeLimit = kAnswerWait;
}

void WaitForLoadingWindow::OnRegisterEvent() {
  engine::Ref<WaitForLoadingWindow> self(this);
  // Only the text changes when this event comes; the deadline keeps running from the opening.
  RegisterEvent(GeneratorType::VerifyPruchaseOnServer,
                EventCallback::Bind(engine::NewDelegateToken(), [self](const EventArgs*) {
                  if (WaitForLoadingWindow* w = self.get()) w->ShowText(kVerifyText);
                }));
}

void WaitForLoadingWindow::OnUpdate() {
  if (!mDeadline.Expired()) return;
  // Logged before closing, because OnCloseWindow sets mTimeLimit back to the default.
  Debuger::LogWarning("WaitForLoadingWindow: no answer within " +
                      std::to_string(static_cast<int>(mTimeLimit)) + " s; the wait ends");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
  IGameNotice::Notice(kNoAnswerNotice);
}

void WaitForLoadingWindow::ShowText(int lanID) {
  if (LabelWidget* label = mLabInfo.get())
    label->SetText(LanguageManager::Instance().GetLanguage(lanID));
}

}  // namespace varnos
