/*
 * Takes a title from the opening parameters, plays the rise and fills in the title's name and
 * award text.
 */
#include "features/quests/TitleOpenWindow.h"

#include "data/team/TitleInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/window/UIManager.h"

namespace varnos {

void TitleOpenWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot)("mLabName", mLabName)("mLabDes", mLabDes);
}

void TitleOpenWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void TitleOpenWindow::OnSetWndParamList(const ParamList& params) {
  PopShowWindow::OnSetWndParamList(params);
  const auto* title = Param<std::shared_ptr<TitleInfo>>(params, 0);
  // Shared ownership keeps the title alive while the window holds it; a missing parameter clears
  // the one from an earlier opening.
  mTitleInfo = title ? *title : nullptr;
}

void TitleOpenWindow::OnOpenWindow() {
  PlayRise(mTrRoot);
  // Without a title the rise still plays and the labels are left as they were.
  if (!mTitleInfo) return;
  ItemWindowUtils::SetText(mLabName.get(), mTitleInfo->name());
  ItemWindowUtils::SetText(mLabDes.get(), mTitleInfo->awardStr());
}

void TitleOpenWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
