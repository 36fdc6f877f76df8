/*
 * Shows the sign-in days and sends the claim for the award. Opening fills the cells from the
 * SignData rows. OnClickSign starts the wait held in mClaim and sends the request; a change of
 * sign_award counts as the answer, ends the wait and redraws. If the wait runs out first, OnUpdate
 * sets mClaimLost, which lets the window close without an award.
 */
#include "features/commerce/SignWindow.h"

#include "core/base/Debuger.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/CommerceRows.h"
#include "data/team/IGameNotice.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "features/commerce/SignItemUI.h"
#include "net/messages/SignAwardReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "ui/widgets/ButtonWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

void PlayClick() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
}

std::int32_t SignAward() {
  // Without a team the award counts as unclaimed.
  TeamManager* team = TeamManager::Instance();
  return team ? team->signAward() : 0;
}

}  // namespace

void SignWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListSignItemUI", mListSignItemUI)("mBtnSign", mBtnSign);
}

void SignWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickSign", [this] { OnClickSign(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void SignWindow::OnOpenWindow() {
  LoaderManager* loader = LoaderManager::Instance();
  std::optional<std::vector<std::shared_ptr<const SignData>>> rows;
  if (loader) rows = loader->GetAllConfigData<SignData>();
  for (std::size_t i = 0; i < mListSignItemUI.size(); ++i) {
    SignItemUI* cell = mListSignItemUI[i].get();
    if (!cell) continue;
    // Cells and rows are paired by position; cells beyond the last row are hidden, as are all of
    // them when no rows load.
    const bool has = rows && i < rows->size();
    cell->gameObject()->SetActive(has);
    if (has) cell->SetInfo((*rows)[i]);
  }
  RefreshAward();
}

void SignWindow::OnCloseWindow() {
  // A window opened again starts with no pending or lost claim.
  mClaim.Cancel();
  mClaimLost = false;
}

void SignWindow::OnRegisterEvent() {
  engine::Ref<SignWindow> self(this);
  mSubscriptions.Attach<TeamManager>(
      &TeamManager::actionPropertyChange,
      [self](PropertyName name, std::int32_t old, std::int32_t value) {
        if (SignWindow* w = self.get()) w->OnTeamPropertyChange(name, old, value);
      });
}

void SignWindow::RefreshAward() {
  if (ButtonWidget* button = mBtnSign.get()) button->SetGrey(SignAward() > 0 || mClaim.running());
}

void SignWindow::RefreshCells() {
  for (const auto& ref : mListSignItemUI)
    if (SignItemUI* cell = ref.get(); cell && cell->gameObject()->activeSelf()) cell->RefreshUI();
}

void SignWindow::OnClickSign() {
  PlayClick();
  // Repeats the test behind the grey button, so a tap that still gets through sends no second
  // request.
  if (SignAward() >= 1 || mClaim.running()) return;
  // Started before RefreshAward, which reads mClaim.running() to grey the button.
  mClaim.Start(kClaimWait);
  mClaimLost = false;
  RefreshAward();
  NetworkManager::Instance().SendMsgToServer(Message::SignAwardReq());
}

void SignWindow::OnClickClose() {
  PlayClick();
  // Closing is refused until the award is claimed or a claim has gone unanswered.
  if (SignAward() <= 0 && !mClaimLost) return;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void SignWindow::OnTeamPropertyChange(PropertyName name, std::int32_t, std::int32_t) {
  if (name == PropertyName::sign_award) {
    mClaim.Cancel();
    RefreshAward();
    // Today's cell shows as signed once the award is claimed.
    RefreshCells();
  } else if (name == PropertyName::sign_day) {
    RefreshCells();
  }
}

void SignWindow::OnUpdate() {
  if (!mClaim.Expired()) return;
  Debuger::LogWarning("SignWindow: the sign-in claim had no answer; the claim ends");
  mClaimLost = true;
  // The claim that kept the button grey has ended, so its state is worked out again.
  RefreshAward();
  IGameNotice::Notice(kNoAnswerNotice);
}

}  // namespace varnos
