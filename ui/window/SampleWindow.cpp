/*
 * Shows a title passed in as the first window argument and closes through the window manager when
 * its button method is called.
 */
#include "ui/window/SampleWindow.h"

#include "data/team/ISoundPlayer.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SampleWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabTitle", mLabTitle);
}

void SampleWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void SampleWindow::OnInitWindow() { mbIndependent = false; }

void SampleWindow::OnSetWndParamList(const ParamList& params) {
  const std::string* text = Param<std::string>(params, 0);
  // A missing or mistyped argument clears the title kept from an earlier open.
  mTitle = text ? *text : std::string();
}

// Returns the list in the form OnSetWndParamList reads, so a saved title can be restored.
std::optional<MyWindow::ParamList> SampleWindow::OnGetWndParamList() { return ParamList{mTitle}; }

void SampleWindow::OnOpenWindow() {
  // An empty title leaves the label's present text alone.
  if (mLabTitle && !mTitle.empty()) mLabTitle->SetText(mTitle);
}

void SampleWindow::OnClickClose() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (UIManager* manager = UIManager::TryGetInstance()) manager->CloseWindow(this, false);
}

}  // namespace varnos
