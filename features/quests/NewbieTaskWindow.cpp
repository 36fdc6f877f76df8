/*
 * Draws the current newbie step from the team's attributes and sends the claim for its award.
 * RefreshUI does all the drawing, both at opening and whenever one of the two newbie attributes
 * changes. A claim changes nothing here: the window redraws once the team reports new values.
 */
#include "features/quests/NewbieTaskWindow.h"

#include "core/text/LanguageManager.h"
#include "data/assets/LoaderManager.h"
#include "data/tables/QuestRows.h"
#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/TeamManager.h"
#include "net/messages/NewBieTaskRewardReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/widgets/FinalItemUI.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void NewbieTaskWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName)("mLabDes", mLabDes)("mGrid", mGrid)("mGoAward", mGoAward);
}

void NewbieTaskWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickAward", [this] { OnClickAward(); });
}

void NewbieTaskWindow::OnRegisterEvent() {
  engine::Ref<NewbieTaskWindow> self(this);
  mSubscriptions.Attach<TeamManager>(
      &TeamManager::actionPropertyChange,
      [self](PropertyName name, std::int32_t old, std::int32_t value) {
        if (NewbieTaskWindow* w = self.get()) w->OnTeamPropertyChange(name, old, value);
      });
}

void NewbieTaskWindow::OnTeamPropertyChange(PropertyName name, std::int32_t, std::int32_t) {
  // Other team attributes change through the same action; they do not affect this window and cause
  // no redraw.
  if (name == PropertyName::newbie_task || name == PropertyName::newbie_task_award) RefreshUI();
}

void NewbieTaskWindow::RefreshUI() {
  TeamManager* team = TeamManager::Instance();
  // A step number below 1 means that no step is active. As OnOpenWindow also comes through here, a
  // window opened without a step closes at once.
  if (!team || team->newbieTask() < 1) {
    if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
    return;
  }
  LoaderManager* loader = LoaderManager::Instance();
  auto row = loader ? loader->GetConfigData<NewbieTaskData>(team->newbieTask()) : nullptr;
  // A step without a table row leaves the widgets as they were and the window open.
  if (!row) return;
  LanguageManager& texts = LanguageManager::Instance();
  if (LabelWidget* name = mLabName.get()) name->SetText(texts.GetLanguage(row->nameLid));
  if (LabelWidget* des = mLabDes.get()) des->SetText(texts.GetLanguage(row->desLid));
  // The cell list is a member, so the same list is handed over at each redraw.
  GameUtils::RefreshFinalItemUI(mGrid.get(), row->reward, mListFinalItemUI, 1.0f);
  if (engine::GameObject* award = mGoAward.get())
    GameUtils::SetGrey(award->transform(), team->newbieTaskAward() == 0);
}

void NewbieTaskWindow::OnClickClose() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void NewbieTaskWindow::OnClickAward() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  TeamManager* team = TeamManager::Instance();
  // The zero test that greys the button is repeated here, so a tap on the grey button plays its
  // sound but sends nothing.
  if (!team || team->newbieTaskAward() == 0) return;
  NetworkManager::Instance().SendMsgToServer(Message::NewBieTaskRewardReq());
}

}  // namespace varnos
