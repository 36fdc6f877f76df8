/*
 * Lists the handbook's entries and shows the chosen one in the detail view. Opening either draws
 * the manager's loaded list at once or asks the server and waits; in both cases OnHandbookUpdate
 * does the drawing. Cells report taps and offer themselves for the selection marker through
 * callbacks set when the scroll view has made them. The chosen entry is compared by pointer
 * throughout, so cells, mEntries and mHandbookInfo must refer to the same objects.
 */
#include "features/quests/HandbookWindow.h"

#include "data/HandbookManager.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/HandBookItemUI.h"
#include "features/quests/HandbookUI.h"
#include "features/quests/ProgressionMessages.h"
#include "features/quests/ProgressionUi.h"
#include "platform/objects/Transform.h"
#include "ui/window/UIManager.h"

namespace varnos {

void HandbookWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll)("mTrSelect", mTrSelect)("mTrDetail", mTrDetail);
}

void HandbookWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void HandbookWindow::OnInitWindow() {
  engine::Ref<HandbookWindow> self(this);
  if (BetterScrollView* scroll = mScroll.get()) {
    // The callbacks hold a Ref to the window and test it, because the scroll view and its cells
    // may call after the window is gone.
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
      HandbookWindow* w = self.get();
      if (!w) return;
      w->mListHandBookItemUI.clear();
      for (BetterScrollObject* c : cells) {
        auto* cell = dynamic_cast<HandBookItemUI*>(c);
        if (!cell) continue;
        cell->actionClickHandbookInfo = [self](const HandbookInfo* entry) {
          if (HandbookWindow* win = self.get()) win->OnClickHandbookInfo(entry);
        };
        cell->actionSelect = [self](HandBookItemUI* selected) {
          HandbookWindow* win = self.get();
          // Cells offer themselves whether chosen or not; only the one that shows the chosen entry
          // moves the marker.
          if (!win || !selected || selected->entry() != win->mHandbookInfo.get()) return;
          if (engine::Transform* marker = win->mTrSelect.get())
            marker->SetLocalPosition(selected->transform()->localPosition());
        };
        w->mListHandBookItemUI.emplace_back(cell);
      }
    };
  }
  engine::Transform* parent = mTrDetail ? mTrDetail.get() : transform();
  mHandbookUI =
      engine::Ref<HandbookUI>(GameUtils::GetNewUI<HandbookUI>(parent, HandbookUI::kTemplate));
  ReSortPanel();
}

void HandbookWindow::OnRegisterEvent() {
  engine::Ref<HandbookWindow> self(this);
  mSubscriptions.Attach<HandbookManager>(&HandbookManager::actionHandbookUpdate, [self] {
    if (HandbookWindow* w = self.get()) w->OnHandbookUpdate();
  });
}

void HandbookWindow::OnUnRegisterEvent() {
  mSubscriptions.Clear();
  // The window may close before the server has answered, and the wait opened in OnOpenWindow must
  // not outlast it.
  ProgressionUi::CloseWait();
  if (HandbookUI* view = mHandbookUI.get()) view->Recycle();
}

void HandbookWindow::OnOpenWindow() {
  HandbookManager* handbook = HandbookManager::Instance();
  if (handbook && handbook->hasLoadHandBook) {
    OnHandbookUpdate();
    return;
  }
  mEntries.clear();
  if (BetterScrollView* scroll = mScroll.get()) scroll->ClearData();
  // The wait ends in OnHandbookUpdate, when the manager announces its list, or when the window
  // closes first.
  ProgressionUi::OpenWait();
  ProgressionMessages::SendQueryHandbook();
}

void HandbookWindow::OnHandbookUpdate() {
  ProgressionUi::CloseWait();
  HandbookManager* handbook = HandbookManager::Instance();
  mEntries =
      handbook ? handbook->GetHandbookInfoList() : std::vector<std::shared_ptr<HandbookInfo>>{};
  if (BetterScrollView* scroll = mScroll.get()) {
    std::vector<HandbookInfo*> items;
    // The scroll view gets plain pointers; mEntries holds the shared ownership that keeps them
    // valid while they are shown.
    for (const auto& e : mEntries) items.push_back(e.get());
    scroll->ClearData();
    scroll->AddItemList(items);
    scroll->ResetPosition();
  }
  if (!mEntries.empty()) mHandbookInfo = mEntries.front();
  RefreshCurHandBook();
}

void HandbookWindow::RefreshCurHandBook() {
  HandbookUI* view = mHandbookUI.get();
  if (view && mHandbookInfo) view->SetHandbook(*mHandbookInfo);
}

void HandbookWindow::OnClickHandbookInfo(const HandbookInfo* entry) {
  ItemWindowUtils::PlaySound("page");
  // Locked entries cannot be chosen, and a tap on the entry already shown does not reload it. The
  // page sound has played by then in either case.
  if (!entry || !entry->isOpen || entry == mHandbookInfo.get()) return;
  // Finds the shared pointer that belongs to the plain one, so that the choice also owns its
  // entry. A pointer not in the list leaves the choice as it was.
  for (const auto& e : mEntries)
    if (e.get() == entry) mHandbookInfo = e;
  // This must follow the change of mHandbookInfo, because the cells' actionSelect compares against
  // it to place the marker.
  for (const auto& cell : mListHandBookItemUI)
    if (HandBookItemUI* c = cell.get()) c->RefreshSelect();
  RefreshCurHandBook();
}

void HandbookWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
