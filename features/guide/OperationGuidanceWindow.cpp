/*
 * Exposes the close click by name and, when it comes, plays the click sound and destroys the
 * window, skipping either step if its service is absent.
 */
#include "features/guide/OperationGuidanceWindow.h"

#include "data/team/ISoundPlayer.h"
#include "ui/window/UIManager.h"

namespace varnos {

void OperationGuidanceWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void OperationGuidanceWindow::OnClickClose() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (UIManager* ui = UIManager::TryGetInstance()) ui->DistoryWindow<OperationGuidanceWindow>();
}

}  // namespace varnos
