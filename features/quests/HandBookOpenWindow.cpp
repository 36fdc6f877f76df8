/*
 * Shows one handbook entry in a detail view that is created once at init and filled at each
 * opening. The parameters must arrive before the opening, which reads the entry from them. Two
 * curves then run side by side, and the end of the turning one sets the flag that OnClickClose
 * waits for.
 */
#include "features/quests/HandBookOpenWindow.h"

#include "core/curves/Curve.h"
#include "data/HandbookInfo.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/HandbookUI.h"
#include "platform/objects/Transform.h"
#include "ui/window/UIManager.h"

namespace varnos {

void HandBookOpenWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot)("mTrHead", mTrHead);
}

void HandBookOpenWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void HandBookOpenWindow::OnInitWindow() {
  PopShowWindow::OnInitWindow();
  engine::Transform* parent = mTrHead ? mTrHead.get() : transform();
  mHandbookUI =
      engine::Ref<HandbookUI>(GameUtils::GetNewUI<HandbookUI>(parent, HandbookUI::kTemplate));
  ReSortPanel();
}

void HandBookOpenWindow::OnSetWndParamList(const ParamList& params) {
  PopShowWindow::OnSetWndParamList(params);
  // The shared pointer keeps the entry alive while the window holds it. Without parameter 0 the
  // entry becomes null, so one from an earlier opening is not shown again.
  const auto* entry = Param<std::shared_ptr<HandbookInfo>>(params, 0);
  mHandbookInfo = entry ? *entry : nullptr;
}

void HandBookOpenWindow::OnOpenWindow() {
  ItemWindowUtils::PlaySound("lingwupeifang");
  if (HandbookUI* view = mHandbookUI.get(); view && mHandbookInfo)
    view->SetHandbook(*mHandbookInfo);
  mHasOver = false;
  engine::Ref<engine::Transform> root = mTrRoot;
  engine::Ref<HandBookOpenWindow> self(this);
  // The curve callbacks hold Refs and test them at each call, since the window or its root may be
  // gone by then. The turn ends at 360 degrees, which leaves the root upright.
  Curve::StartCurve(
      gameObject(), Ease::Type::SineIn, 0.0f, 360.0f, kTurnSeconds,
      [root](float angle) {
        if (engine::Transform* t = root.get()) t->SetLocalEulerAngles(engine::Vector3(0, 0, angle));
      },
      [self] {
        if (HandBookOpenWindow* w = self.get()) w->mHasOver = true;
      });
  // Same easing and duration as the turn, so the two keep step: at 180 degrees the scale is 0.5.
  Curve::StartCurve(gameObject(), Ease::Type::SineIn, engine::Vector3(0, 0, 0),
                    engine::Vector3(1, 1, 1), kTurnSeconds, [root](engine::Vector3 scale) {
                      if (engine::Transform* t = root.get()) t->SetLocalScale(scale);
                    });
}

void HandBookOpenWindow::OnClickClose() {
  // Taps during the turn are ignored.
  if (openState != GuiOpenState::Opened || !mHasOver) return;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void HandBookOpenWindow::OnUnRegisterEvent() {
  if (HandbookUI* view = mHandbookUI.get()) view->Recycle();
}

}  // namespace varnos
