/*
 * Shows one finished achievement in a pop-up. The record arrives as the first window parameter, is
 * shared by the window, and fills the name and the rewards when the window opens. Both buttons
 * close the window; the award button first sends a claim for the record's id.
 */
#include "features/quests/AchievementOpenWindow.h"

#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/ProgressionMessages.h"
#include "ui/window/UIManager.h"

namespace varnos {

void AchievementOpenWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot)("mLabName", mLabName)("mGridAward", mGridAward);
}

void AchievementOpenWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickAward", [this] { OnClickAward(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void AchievementOpenWindow::OnSetWndParamList(const ParamList& params) {
  PopShowWindow::OnSetWndParamList(params);
  // When no record is passed, the old one is dropped, so nothing from an earlier opening is shown
  // or claimed.
  const auto* record = Param<std::shared_ptr<AchievementInfo>>(params, 0);
  mAchievementInfo = record ? *record : nullptr;
}

void AchievementOpenWindow::OnOpenWindow() {
  PlayRise(mTrRoot);
  if (!mAchievementInfo) return;
  ItemWindowUtils::SetText(mLabName.get(), mAchievementInfo->name());
  GameUtils::RefreshFinalItemUI(mGridAward.get(), mAchievementInfo->rewardID(), mListAwardUI, 0.8f);
}

void AchievementOpenWindow::OnClickAward() {
  ItemWindowUtils::PlaySound("click");
  // The window closes right after sending and does not wait for the answer to the claim.
  if (mAchievementInfo) ProgressionMessages::SendAchievementAward(mAchievementInfo->configID());
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void AchievementOpenWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
