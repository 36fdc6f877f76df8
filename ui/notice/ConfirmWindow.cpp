/*
 * Fills the confirmation dialog from a table row and routes the player's answer back to the
 * caller. ShowConfirm stores the callbacks and their value, lays out the buttons and sets the
 * captions; a button press goes through Answer, which copies what it needs, closes the window and
 * then calls back. mPending marks a stored request that has had no answer: ShowConfirm sets it,
 * Answer and OnCloseWindow clear it, and the next ShowConfirm reads it to tell whether it
 * displaces a request.
 */
#include "ui/notice/ConfirmWindow.h"

#include <utility>

#include "core/base/Format.h"
#include "core/text/LanguageManager.h"
#include "data/tables/GameNoticeType.h"
#include "data/tables/TextRows.h"
#include "data/team/ISoundPlayer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/TextLabel.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

void SetLabel(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* l = label.get()) l->SetText(text);
}

void SetShown(const engine::Ref<engine::Transform>& t, bool shown) {
  if (engine::Transform* tr = t.get()) tr->gameObject()->SetActive(shown);
}

void SetX(const engine::Ref<engine::Transform>& t, float x) {
  if (engine::Transform* tr = t.get()) {
    engine::Vector3 p = tr->localPosition();
    p.x = x;
    tr->SetLocalPosition(p);
  }
}

std::string OrLanguage(const std::string& text, int languageId) {
  return text.empty() ? LanguageManager::Instance().GetLanguage(languageId) : text;
}

void PlayClick() {
  if (ISoundPlayer* audio = ISoundPlayer::current()) audio->PlaySound("click", false);
}

}  // namespace

void ConfirmWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrOk", mTrOk);
  f("mTrCancel", mTrCancel);
  f("mLabTitle", mLabTitle);
  f("mLabOk", mLabOk);
  f("mLabCancel", mLabCancel);
  f("mLabInfo", mLabInfo);
}

void ConfirmWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickOk", [this] { OnClickOk(); });
  m("OnClickCancel", [this] { OnClickCancel(); });
}

void ConfirmWindow::ShowConfirm(std::shared_ptr<const GameNoticeData> data, std::string info,
                                ConfirmAction okcall, ConfirmAction cancelcall, std::any param) {
  // The request this one replaces would otherwise never hear back.
  ConfirmAction replacedCancel;
  std::any replacedParam;
  bool replaced = mPending;
  // Moved out before the members are overwritten and called only at the very end, so a callback
  // that makes a request of its own meets a completely filled dialog.
  if (replaced) {
    replacedCancel = std::move(actionCancel);
    replacedParam = std::move(mActionParam);
  }
  mData = std::move(data);
  mStrInfo = std::move(info);
  actionOk = std::move(okcall);
  actionCancel = std::move(cancelcall);
  mActionParam = std::move(param);
  mPending = true;

  if (const GameNoticeData* row = mData.get()) {
    switch (row->noticeType()) {
      case GameNoticeType::choose:
        SetShown(mTrCancel, true);
        // OK goes to x = 100 and Cancel to x = -100; y and z stay as they were.
        SetX(mTrOk, kButtonX);
        SetX(mTrCancel, -kButtonX);
        break;
      case GameNoticeType::comfirm:
        SetShown(mTrCancel, false);
        SetX(mTrOk, 0);
        break;
      case GameNoticeType::notice:
        SetShown(mTrOk, false);
        SetShown(mTrCancel, false);
        break;
      default:
        break;
    }
    SetLabel(mLabInfo, mStrInfo);
    SetLabel(mLabTitle, OrLanguage(row->titleStr, kTitleLanguage));
    SetLabel(mLabOk, OrLanguage(row->okStr, kOkLanguage));
    std::string cancel = OrLanguage(row->cancelStr, kCancelLanguage);
    // A row time of 5 turns the caption Cancel into Cancel(5); a time below 1 leaves it bare.
    SetLabel(mLabCancel,
             row->time >= 1 ? Format::Composite("{0}({1})", {cancel, row->time}) : cancel);
  }

  if (replaced && replacedCancel) replacedCancel(replacedParam);
}

void ConfirmWindow::Answer(bool ok) {
  // Local copies, because the callback may call ShowConfirm, which overwrites the members while
  // the callback is still running.
  ConfirmAction action = ok ? actionOk : actionCancel;
  std::any param = mActionParam;
  // Cleared before the callback runs, so a ShowConfirm made from it does not take this request for
  // an unanswered one and cancel it as well.
  mPending = false;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow<ConfirmWindow>(false);
  if (action) action(param);
}

void ConfirmWindow::OnClickOk() {
  PlayClick();
  OnOk();
}

// Gives the OK answer without the click sound that OnClickOk adds.
void ConfirmWindow::OnOk() { Answer(true); }

void ConfirmWindow::OnClickCancel() {
  PlayClick();
  Answer(false);
}

void ConfirmWindow::OnCloseWindow() {
  // Closed by anything but a button: the request is dropped without a callback.
  mPending = false;
  // ShowConfirm hides buttons by row type but never shows OK again, so the next opening relies on
  // both being restored here.
  SetShown(mTrOk, true);
  SetShown(mTrCancel, true);
}

}  // namespace varnos
