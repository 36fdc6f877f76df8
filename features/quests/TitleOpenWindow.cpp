#include "features/quests/TitleOpenWindow.h"

#include "core/Utils.h"
#include "core/curves/Curve.h"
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
  const auto* title = Param<std::shared_ptr<TitleInfo>>(params, 0);
  mTitleInfo = title ? *title : nullptr;
  const auto* closed = Param<std::function<void()>>(params, 1);
  actionCallBack = closed ? *closed : nullptr;
}

void TitleOpenWindow::OnOpenWindow() {
  ItemWindowUtils::PlaySound("lingwupeifang");
  engine::Ref<engine::Transform> root = mTrRoot;
  Curve::StartCurve(gameObject(), Ease::Type::SineIn, 0.0f, kRise, kRiseSeconds,
                    [root](float y) { Utils::SetLocalPositionY(root.get(), y); });
  if (!mTitleInfo) return;
  ItemWindowUtils::SetText(mLabName.get(), mTitleInfo->name());
  ItemWindowUtils::SetText(mLabDes.get(), mTitleInfo->awardStr());
}

void TitleOpenWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void TitleOpenWindow::OnCloseWindow() {
  std::function<void()> closed = std::move(actionCallBack);
  actionCallBack = nullptr;
  if (closed) closed();
}

}  // namespace varnos
