/*
 * Asks for the science state on opening and rebuilds the list when the team manager reports an
 * update or a purchase. Both events lead to RefreshUI, which takes the waiting window away and
 * hands raw pointers to the scroll view. mEntries shares ownership of those records, so they
 * outlive the call that fetched them.
 */
#include "features/quests/ScienceWindow.h"

#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/ProgressionMessages.h"
#include "features/quests/ProgressionUi.h"
#include "features/quests/ScienceItemUI.h"
#include "ui/window/UIManager.h"

namespace varnos {

void ScienceWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll);
}

void ScienceWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void ScienceWindow::OnInitWindow() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  engine::Ref<ScienceWindow> self(this);
  // The callback tests its reference before use, so a run after the window has gone does nothing.
  scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    ScienceWindow* w = self.get();
    if (!w) return;
    w->mListScienceItemUI.clear();
    for (BetterScrollObject* c : cells)
      if (auto* cell = dynamic_cast<ScienceItemUI*>(c)) w->mListScienceItemUI.emplace_back(cell);
  };
}

void ScienceWindow::OnRegisterEvent() {
  engine::Ref<ScienceWindow> self(this);
  mSubscriptions.Attach<TeamManager>(&TeamManager::actionScienceUpdate, [self] {
    if (ScienceWindow* w = self.get()) w->RefreshUI();
  });
  mSubscriptions.Attach<TeamManager>(&TeamManager::actionScienceBuySuccess, [self](std::int32_t) {
    if (ScienceWindow* w = self.get()) w->RefreshUI();
  });
}

void ScienceWindow::OnUnRegisterEvent() {
  mSubscriptions.Clear();
  // Closing the window before the answer drops the subscriptions, so RefreshUI would no longer
  // take the cover away; it has to go here.
  ProgressionUi::CloseWait();
}

void ScienceWindow::OnOpenWindow() {
  // The cover opens before the request is sent, so the close in RefreshUI comes after it.
  ProgressionUi::OpenWait();
  ProgressionMessages::SendScience();
}

void ScienceWindow::RefreshUI() {
  ProgressionUi::CloseWait();
  TeamManager* team = TeamManager::Instance();
  // Without a team manager the list is emptied instead of keeping old entries.
  mEntries = team ? team->GetScienceList() : std::vector<std::shared_ptr<ScienceInfo>>{};
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  std::vector<ScienceInfo*> items;
  for (const auto& e : mEntries) items.push_back(e.get());
  scroll->ClearData();
  scroll->AddItemList(items);
  scroll->ResetPosition();
}

void ScienceWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
