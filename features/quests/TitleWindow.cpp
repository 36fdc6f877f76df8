#include "features/quests/TitleWindow.h"

#include "core/Utils.h"
#include "data/team/TeamManager.h"
#include "data/team/TitleInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/ProgressionMessages.h"
#include "features/quests/TitleItemUI.h"
#include "ui/window/UIManager.h"

namespace varnos {

void TitleWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll)("mTrInfo", mTrInfo)("mLabName", mLabName)("mLabDes", mLabDes);
  f("mLabAward", mLabAward)("mLabOpName", mLabOpName);
}

void TitleWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickUse", [this] { OnClickUse(); });
  m("OnClickClose", [this] { OnClickClose(); });
}

void TitleWindow::OnInitWindow() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  engine::Ref<TitleWindow> self(this);
  scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    TitleWindow* w = self.get();
    if (!w) return;
    w->mListTitleItemUI.clear();
    for (BetterScrollObject* c : cells) {
      auto* cell = dynamic_cast<TitleItemUI*>(c);
      if (!cell) continue;
      cell->actionChooseTitle = [self](const TitleInfo* title) {
        if (TitleWindow* win = self.get()) win->OnChooseTitle(title);
      };
      w->mListTitleItemUI.emplace_back(cell);
    }
  };
}

void TitleWindow::OnRegisterEvent() {
  engine::Ref<TitleWindow> self(this);
  mSubscriptions.Attach<TeamManager>(&TeamManager::actionPropertyChange,
                                     [self](PropertyName name, std::int32_t, std::int32_t) {
                                       TitleWindow* w = self.get();
                                       if (w && name == PropertyName::title) w->RefreshCurUI();
                                     });
}

void TitleWindow::OnUnRegisterEvent() { mSubscriptions.Clear(); }

void TitleWindow::OnOpenWindow() {
  TeamManager* team = TeamManager::Instance();
  mTitles = team ? team->GetTitleList() : std::vector<std::shared_ptr<TitleInfo>>{};
  if (!mTitleInfo && !mTitles.empty()) mTitleInfo = mTitles.front();
  if (BetterScrollView* scroll = mScroll.get()) {
    std::vector<TitleInfo*> items;
    for (const auto& t : mTitles) items.push_back(t.get());
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  RefreshCurUI();
}

void TitleWindow::RefreshCurUI() {
  const TitleInfo* title = mTitleInfo.get();
  Utils::SetActive(mTrInfo.get(), title != nullptr);
  if (!title) return;
  ItemWindowUtils::SetName(mLabName.get(), title->name(), title->qualityColor());
  ItemWindowUtils::SetText(mLabDes.get(), title->des());
  ItemWindowUtils::SetText(mLabAward.get(), title->awardStr());
  TeamManager* team = TeamManager::Instance();
  const bool worn = team && team->titleID() == title->titleID();
  ItemWindowUtils::SetText(mLabOpName.get(),
                           ItemWindowUtils::Text(worn ? kTakeOffText : kWearText));
}

void TitleWindow::OnChooseTitle(const TitleInfo* title) {
  if (!title || title == mTitleInfo.get()) return;
  for (const auto& t : mTitles)
    if (t.get() == title) mTitleInfo = t;
  RefreshCurUI();
}

void TitleWindow::OnClickUse() {
  ItemWindowUtils::PlaySound("click");
  if (!mTitleInfo) return;
  TeamManager* team = TeamManager::Instance();
  const bool worn = team && team->titleID() == mTitleInfo->titleID();
  ProgressionMessages::SendTitleUse(mTitleInfo->titleID(), worn);
}

void TitleWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
