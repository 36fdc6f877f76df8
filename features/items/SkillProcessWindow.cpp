/*
 * Runs a timed progress bar placed over a point of the map and calls back when it is full.
 * OnSetWndParamList stores the position, duration, skill and callback, and OnOpenWindow then
 * starts the curve, places the bar and sets the texts. Meanwhile OnUpdate animates the label's
 * suffix, and a listener on the team's property changes keeps the remaining turns current. The
 * same turn count decides at the end of the curve whether the window closes.
 */
#include "features/items/SkillProcessWindow.h"

#include <string>

#include "core/curves/Curve.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/items/IMapScreen.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/CancelAotoDiaoYuReq.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/ProgressBar.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SkillProcessWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mSlider", mSlider);
  f("mTrRoot", mTrRoot);
  f("mTrAoto", mTrAoto);
  f("mLabAotoTime", mLabAotoTime);
}

void SkillProcessWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickStop", [this] { OnClickStop(); });
}

void SkillProcessWindow::OnInitWindow() {
  mbIndependent = true;
  mbResetOpenDepth = false;
  mCurveId = Curve::GenerInstanceID();
}

void SkillProcessWindow::OnSetWndParamList(const ParamList& params) {
  const auto* at = Param<engine::Vector3>(params, 0);
  const auto* cd = Param<float>(params, 1);
  const auto* skill = Param<std::shared_ptr<LiveSkillInfo>>(params, 2);
  const auto* done = Param<Callback>(params, 3);
  if (!at || !cd || !skill || !done)
    engine::Log::Error(
        "SkillProcessWindow: expected (position, seconds, life skill, callback); a part is "
        "missing");
  // Missing parameters fall back to neutral values, so the window still opens, with a duration of
  // 0 and no callback.
  mVector3 = at ? *at : engine::Vector3();
  mCD = cd ? *cd : 0;
  mLiveSkillInfo = skill ? *skill : nullptr;
  mCallBack = done ? *done : nullptr;
  mInfo = mLiveSkillInfo ? ItemWindowUtils::Text(mLiveSkillInfo->liveSkillData().cdLid) : "";
}

void SkillProcessWindow::OnOpenWindow() {
  engine::Ref<SkillProcessWindow> self(this);
  engine::Ref<engine::ProgressBar> bar = mSlider;
  // The callback is copied into the curve's end handler, so new parameters that arrive while the
  // bar runs do not replace the one it will call.
  Callback done = mCallBack;
  Curve::StartCurve(
      gameObject(), mCurveId, Ease::Type::Linear, 0.0f, 1.0f, mCD,
      [bar](float v) {
        if (engine::ProgressBar* b = bar.get()) b->SetValue(v);
      },
      [self, done] {
        TeamManager* team = TeamManager::Instance();
        // With 1 or more turns left the window stays open for the next bar; at 0, or without a
        // team manager, it closes.
        if (SkillProcessWindow* w = self.get(); w && (!team || team->aoto_diaoyu_count() < 1))
          if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(w);
        // Runs after the close request, so a bar that the callback itself starts is not closed by
        // this one's end.
        if (done) done();
      });
  Place();
  ItemWindowUtils::SetText(mLabName.get(), mInfo);
  RefreshAoto();
}

void SkillProcessWindow::Place() {
  IMapScreen* map = IMapScreen::current();
  UIManager* ui = UIManager::Instance();
  engine::Transform* root = mTrRoot.get();
  // Without a map, a UI camera or a root, the bar keeps the position it had.
  if (!map || !ui || !ui->uiCamera() || !root) return;
  std::optional<engine::Vector3> screen = map->WorldToScreenPoint(mVector3);
  if (!screen) return;
  root->SetPosition(ui->uiCamera()->ScreenToWorldPoint(*screen));
  engine::Vector3 local = root->localPosition();
  // The converted point carries a depth from the camera; zeroing the local z keeps the bar in its
  // parent's plane.
  local.z = 0;
  root->SetLocalPosition(local);
}

void SkillProcessWindow::RefreshAoto() {
  if (!mLiveSkillInfo) return;
  TeamManager* team = TeamManager::Instance();
  const std::int32_t left = team ? team->aoto_diaoyu_count() : 0;
  // The turns show just for the kFishing skill with at least one turn left; another skill hides
  // them even while the count is above 0.
  const bool shown = mLiveSkillInfo->configID() == kFishing && left >= 1;
  ItemWindowUtils::Show(mTrAoto.get(), shown);
  if (shown)
    ItemWindowUtils::SetText(mLabAotoTime.get(), ItemWindowUtils::Text(kTurnsText, {left}));
}

void SkillProcessWindow::OnRegisterEvent() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  engine::Ref<SkillProcessWindow> self(this);
  mTokens.push_back(
      team->actionPropertyChange.Add([self](PropertyName name, std::int32_t, std::int32_t) {
        SkillProcessWindow* w = self.get();
        // The count can change while the bar is running, and this updates the display without
        // reopening the window.
        if (w && name == PropertyName::aoto_diaoyu_count) w->RefreshAoto();
      }));
}

void SkillProcessWindow::OnUnRegisterEvent() {
  // Each token has to be removed from the delegate it was added to; clearing the list afterwards
  // keeps a later unregister from removing it again.
  if (TeamManager* team = TeamManager::Instance())
    for (engine::DelegateToken token : mTokens) team->actionPropertyChange.Remove(token);
  mTokens.clear();
}

void SkillProcessWindow::OnUpdate() {
  const float now = engine::Time::realtimeSinceStartup();
  if (now - mTempTime < kDotSeconds) return;
  mTempTime = now;
  // The index wraps at the end of the table: with four entries it would run 1, 2, 3, 0.
  mTempFlag = (mTempFlag + 1) % static_cast<std::int32_t>(GameUtils::timeFlag.size());
  // The suffix is added to the stored mInfo and not to the label's current text, so suffixes do
  // not pile up.
  ItemWindowUtils::SetText(mLabName.get(),
                           mInfo + GameUtils::timeFlag[static_cast<std::size_t>(mTempFlag)]);
}

void SkillProcessWindow::OnClickStop() {
  ItemWindowUtils::PlaySound("click");
  // The running curve is not stopped here; if the count is still 0 when it ends, its end handler
  // closes the window.
  if (TeamManager* team = TeamManager::Instance()) team->set_aoto_diaoyu_count(0);
  ItemWindowUtils::Send(Message::CancelAotoDiaoYuReq());
}

}  // namespace varnos
