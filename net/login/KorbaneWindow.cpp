#include "net/login/KorbaneWindow.h"

#include "net/login/LoginSound.h"
#include "ui/window/UIManager.h"

namespace varnos {

void KorbaneWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void KorbaneWindow::OnClickClose() {
  LoginSound::Click();
  if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this, false);
}

}  // namespace varnos
