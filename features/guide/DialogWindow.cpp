/*
 * Runs a conversation page by page: OnOpenWindow starts at the first page, OnDialog loads a row,
 * picks the speaking panel and fills the text and option cells, and OnClickNext follows nextid
 * from there. An option, the last page and a missing page all end in Finish, which closes the
 * window before calling the opener back. mNowDialogData is the page on screen and decides what a
 * tap on next does.
 */
#include "features/guide/DialogWindow.h"

#include <string>

#include "actors/NpcInfo.h"
#include "core/Utils.h"
#include "core/base/Debuger.h"
#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/TextRows.h"
#include "data/team/GameEventInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "features/guide/DialogChoiceUI.h"
#include "features/guide/DialogPreviewUI.h"
#include "features/guide/NpcOptionDispatcher.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {
namespace {

std::string FillPlaceholders(std::int32_t textId) {
  return Utils::GetFormatStr(
      LanguageManager::Instance().GetLanguage(textId),
      [](const std::string& n) { return GameUtils::DialogStringInfo(n).value_or(std::string()); });
}

// Endless options show only once their challenge (the option's number) is passed.
bool Offered(const DialogChoiceData& choice) {
  if (choice.dialogChoiceType() != DialogChoiceType::endless) return true;
  // An endless option without a number, or asked about while there is no TeamManager, stays
  // hidden.
  auto challenge = NpcOptionDispatcher::Number(choice);
  TeamManager* team = TeamManager::Instance();
  return challenge && team && team->HasPassChallenge(*challenge);
}

}  // namespace

void DialogWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLeftDialogUI", mLeftDialogUI)("mRightDialogUI", mRightDialogUI)("mLabInfo", mLabInfo);
  f("mListDialogChoiceUI", mListDialogChoiceUI);
}

void DialogWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickNext", [this] { OnClickNext(); });
}

void DialogWindow::OnInitWindow() {
  // The cells' callbacks hold a Ref instead of this and look it up again at each click, so a
  // window that is gone is skipped.
  engine::Ref<DialogWindow> self(this);
  for (const auto& ref : mListDialogChoiceUI)
    if (DialogChoiceUI* cell = ref.get())
      cell->actionClickChoice = [self](const std::shared_ptr<const DialogChoiceData>& data) {
        if (DialogWindow* w = self.get()) w->OnClickDialogChoice(data);
      };
}

std::optional<MyWindow::ParamList> DialogWindow::OnGetWndParamList() {
  // Same order as OnSetWndParamList reads. The page is the first one, not the one on screen, so
  // reopening from this list restarts the conversation.
  return ParamList{mNpcInfo, mGameEventInfo, mDialgID, actionCallBack};
}

void DialogWindow::OnSetWndParamList(const ParamList& params) {
  const auto* npc = Param<std::shared_ptr<NpcInfo>>(params, 0);
  const auto* event = Param<std::shared_ptr<GameEventInfo>>(params, 1);
  const auto* dialog = Param<std::int32_t>(params, 2);
  // The handler is optional, so the size is checked before index 3 is read. A null result for any
  // of the four falls back to an empty value, so nothing of the previous conversation remains.
  const auto* callback = params.size() > 3 ? Param<Callback>(params, 3) : nullptr;
  mNpcInfo = npc ? *npc : nullptr;
  mGameEventInfo = event ? *event : nullptr;
  mDialgID = dialog ? *dialog : 0;
  actionCallBack = callback ? *callback : Callback();
  if (mGameEventInfo) Debuger::Log("mGameEventInfo = " + std::to_string(mGameEventInfo->eventID()));
}

void DialogWindow::OnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance()) team->set_isForceOperation(true);
}

void DialogWindow::OnUnRegisterEvent() {
  if (DialogPreviewUI* left = mLeftDialogUI.get()) left->OnRecycle();
  if (DialogPreviewUI* right = mRightDialogUI.get()) right->OnRecycle();
  if (TeamManager* team = TeamManager::Instance()) team->set_isForceOperation(false);
}

void DialogWindow::OnDialog(std::int32_t dialogID) {
  LoaderManager* loader = LoaderManager::Instance();
  mNowDialogData = loader ? loader->GetConfigData<DialogData>(dialogID) : nullptr;
  if (!mNowDialogData) {
    Debuger::LogError("can not find the DialogData id = " + std::to_string(dialogID));
    Finish(nullptr, true);
    return;
  }
  const DialogData& page = *mNowDialogData;
  DialogPreviewUI* speaker = page.isLeft < 1 ? mRightDialogUI.get() : mLeftDialogUI.get();
  DialogPreviewUI* other = page.isLeft < 1 ? mLeftDialogUI.get() : mRightDialogUI.get();
  // Hidden but not recycled, so a speaker who returns on that side with the same model needs no
  // new preview.
  if (other) other->CloseDialog();
  if (speaker) speaker->ShowDialog(mNpcInfo, page);
  if (LabelWidget* info = mLabInfo.get()) info->SetText(FillPlaceholders(page.talkLid));
  FillChoices(page);
}

// The position in the id list runs on across the cells, so refused or missing options leave no
// gap. With ids 11, 12 and 13, three cells and 12 not offered, the cells get 11, 13 and none. Ids
// left after the last cell are not shown.
void DialogWindow::FillChoices(const DialogData& page) {
  LoaderManager* loader = LoaderManager::Instance();
  const std::vector<std::int32_t>& ids = page.opList();
  std::size_t next = 0;
  for (const auto& ref : mListDialogChoiceUI) {
    DialogChoiceUI* cell = ref.get();
    if (!cell) continue;
    std::shared_ptr<const DialogChoiceData> accepted;
    while (!accepted && next < ids.size()) {
      const std::int32_t id = ids[next++];
      auto row = loader ? loader->GetConfigData<DialogChoiceData>(id) : nullptr;
      if (!row) {
        Debuger::LogError("DialogData " + std::to_string(page.id) +
                          " names the missing DialogChoiceData id = " + std::to_string(id));
        continue;
      }
      if (Offered(*row)) accepted = std::move(row);
    }
    cell->SetDialogChoice(std::move(accepted));
  }
}

void DialogWindow::OnClickDialogChoice(const std::shared_ptr<const DialogChoiceData>& data) {
  // A click that arrives once the window has closed must not run the callback again.
  if (!hasOpen()) return;
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  Finish(data, true);
}

void DialogWindow::OnClickNext() {
  if (!hasOpen()) return;
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (const DialogData* page = mNowDialogData.get()) {
    // A locked page ignores the tap apart from its sound, even when nextid is set.
    if (page->islock != 0) return;
    if (page->nextid != 0) {
      OnDialog(page->nextid);
      return;
    }
  }
  // A last page with options is left without a choice.
  Finish(nullptr, !mNowDialogData || mNowDialogData->opList().empty());
}

void DialogWindow::Finish(const std::shared_ptr<const DialogChoiceData>& choice, bool callBack) {
  // Taken first: the callback may open this window again with a new one.
  Callback callback = callBack ? actionCallBack : Callback();
  std::shared_ptr<GameEventInfo> event = mGameEventInfo;
  // Closes first, so that a callback which opens this window again is not undone by the close.
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
  if (callback) callback(event, choice);
}

}  // namespace varnos
