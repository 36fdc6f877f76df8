/*
 * Shows the time and items of an idle spell, and on closing goes on to the sign window if
 * signAward() is 0. OnOpenWindow draws from the copies OnSetWndParamList stores, so the parameters
 * have to be set first.
 */
#include "features/partners/HangUpAwardWindow.h"

#include "core/text/LanguageManager.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/window/UIManager.h"

namespace varnos {

void HangUpAwardWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
  f("mLabTime", mLabTime);
}

void HangUpAwardWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

// A parameter that Param does not find becomes 0 or an empty list, so nothing from an earlier
// showing remains.
void HangUpAwardWindow::OnSetWndParamList(const ParamList& params) {
  const auto* time = Param<std::int32_t>(params, 0);
  const auto* award = Param<std::vector<std::shared_ptr<IComonIconInfo>>>(params, 1);
  mTime = time ? *time : 0;
  mListAward = award ? *award : std::vector<std::shared_ptr<IComonIconInfo>>{};
}

void HangUpAwardWindow::OnOpenWindow() {
  GameUtils::RefreshFinalItemUI(mGrid.get(), mListAward, mListFinalItemUI, 1.0f);
  ItemWindowUtils::SetText(mLabTime.get(), LanguageManager::Instance().GetLanguage(
                                               kTimeText, {GameUtils::GetFormatTime(mTime)}));
}

void HangUpAwardWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  UIManager* ui = UIManager::TryGetInstance();
  if (!ui) return;
  ui->CloseWindow(this);
  const TeamManager* team = TeamManager::Instance();
  // Reached only after this window has been told to close.
  if (team && team->signAward() == 0) ui->OpenWindowByName("SignWindow", std::nullopt, false);
}

}  // namespace varnos
