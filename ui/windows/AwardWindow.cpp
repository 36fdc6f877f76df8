/*
 * Turns the reward id given at opening into a row and passes its items to a shared helper,
 * together with the grid and the kept cell list.
 */
#include "ui/windows/AwardWindow.h"

#include "data/team/GameUtils.h"
#include "data/team/RewardInfo.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/window/UIManager.h"

namespace varnos {

void AwardWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
}

void AwardWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void AwardWindow::OnSetWndParamList(const ParamList& params) {
  const int* id = Param<int>(params, 0);
  // A missing id also clears the row of the previous opening.
  mRewardInfo = id ? RewardInfo::NewRewardInfo(*id) : nullptr;
}

void AwardWindow::OnOpenWindow() {
  // Without a row the last reward's cells must not stay on show.
  const std::vector<std::shared_ptr<IComonIconInfo>> none;
  // The empty list is a named local because entries may refer to it until the refresh returns.
  const auto& entries = mRewardInfo ? mRewardInfo->GetAwardItemList() : none;
  GameUtils::RefreshFinalItemUI(mGrid.get(), entries, mListFinalItemUI, 1.0f);
}

void AwardWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

}  // namespace varnos
