/*
 * Fills a title and a text label and closes the window through UIManager. The overload taking ids
 * looks both texts up and passes them to the string overload, so the labels are written in one
 * place.
 */
#include "ui/notice/TipsWindow.h"

#include "core/text/LanguageManager.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {

void TipsWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabTitle", mLabTitle);
  f("mLabText", mLabText);
}

void TipsWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void TipsWindow::ShowTips(const std::string& titlestr, const std::string& textstr) {
  // Each label is checked by itself: if one is missing, the other is still set.
  if (engine::TextLabel* l = mLabTitle.get()) l->SetText(titlestr);
  if (engine::TextLabel* l = mLabText.get()) l->SetText(textstr);
}

void TipsWindow::ShowTips(int titleLanID, int lanID) {
  const LanguageManager& language = LanguageManager::Instance();
  ShowTips(language.GetLanguage(titleLanID), language.GetLanguage(lanID));
}

void TipsWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<TipsWindow>(false);
}

}  // namespace varnos
