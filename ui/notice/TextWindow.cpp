/*
 * Shows one text and closes the window at the next global click. Registering records the current
 * frame and subscribes to the click notice of PointerInput; OnGlobalClick passes clicks from other
 * frames on to OnClickClose. Unregistering gives the token back, so a closed window no longer
 * listens.
 */
#include "ui/notice/TextWindow.h"

#include "core/text/LanguageManager.h"
#include "platform/objects/Time.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

void TextWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot);
  f("mLabText", mLabText);
}

void TextWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void TextWindow::ShowTips(const std::string& textstr) {
  if (engine::TextLabel* l = mLabText.get()) l->SetText(textstr);
}

void TextWindow::ShowTips(int lanID) { ShowTips(LanguageManager::Instance().GetLanguage(lanID)); }

void TextWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<TextWindow>(false);
}

void TextWindow::OnRegisterEvent() {
  MyWindow::OnRegisterEvent();
  mRegisterFrame = engine::Time::frameCount();
  engine::Ref<TextWindow> self(this);
  mClickToken = engine::PointerInput::onClick().Add([self](engine::GameObject* clicked) {
    if (TextWindow* wnd = self.get()) wnd->OnGlobalClick(clicked);
  });
}

void TextWindow::OnUnRegisterEvent() {
  MyWindow::OnUnRegisterEvent();
  if (mClickToken != 0) engine::PointerInput::onClick().Remove(mClickToken);
  // Zero stands for no subscription, so unregistering twice does not remove a token twice.
  mClickToken = 0;
}

void TextWindow::OnGlobalClick(engine::GameObject* /*clicked*/) {
  // For a window registered in frame 100, a click notice in frame 100 is ignored and one in frame
  // 101 closes it.
  if (engine::Time::frameCount() == mRegisterFrame) return;
  OnClickClose();
}

}  // namespace varnos
