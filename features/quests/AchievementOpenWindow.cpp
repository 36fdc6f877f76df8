#include "features/quests/AchievementOpenWindow.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"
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
  const auto* record = Param<std::shared_ptr<AchievementInfo>>(params, 0);
  mAchievementInfo = record ? *record : nullptr;
  const auto* closed = Param<std::function<void()>>(params, 1);
  actionCallBack = closed ? *closed : nullptr;
}

void AchievementOpenWindow::OnOpenWindow() {
  ItemWindowUtils::PlaySound("lingwupeifang");
  engine::Ref<engine::Transform> root = mTrRoot;
  Curve::StartCurve(gameObject(), Ease::Type::SineIn, 0.0f, kRise, kRiseSeconds,
                    [root](float y) { Utils::SetLocalPositionY(root.get(), y); });
  if (!mAchievementInfo) return;
  ItemWindowUtils::SetText(mLabName.get(), mAchievementInfo->name());
  GameUtils::RefreshFinalItemUI(mGridAward.get(), mAchievementInfo->rewardID(), mListAwardUI, 0.8f);
}

void AchievementOpenWindow::OnClickAward() {
  ItemWindowUtils::PlaySound("click");
  if (mAchievementInfo) ProgressionMessages::SendAchievementAward(mAchievementInfo->configID());
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void AchievementOpenWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void AchievementOpenWindow::OnCloseWindow() {
  // Once per opening: a later close of the parked window calls nothing.
  std::function<void()> closed = std::move(actionCallBack);
  actionCallBack = nullptr;
  if (closed) closed();
}

}  // namespace varnos
