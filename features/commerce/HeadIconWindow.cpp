/*
 * Lists the head icons the player may choose and turns a click into a request to the server.
 * OnInitWindow gives the list a hook that wires each cell's callbacks to this window; each opening
 * then rebuilds the rows and refills the list. The cells call back to have the marker placed and
 * to report a choice.
 */
#include "features/commerce/HeadIconWindow.h"

#include "data/assets/LoaderManager.h"
#include "data/tables/CommerceRows.h"
#include "data/team/ConfigRow.h"
#include "data/team/TeamManager.h"
#include "features/commerce/HeadIconItemUI.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/HeadIconReq.h"
#include "ui/list/BetterScrollView.h"
#include "ui/window/UIManager.h"

namespace varnos {

using U = ItemWindowUtils;

void HeadIconWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScroll", mScroll);
  f("mTrSelect", mTrSelect);
}

void HeadIconWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void HeadIconWindow::OnInitWindow() {
  BetterScrollView* list = mScroll.get();
  if (!list) return;
  // The callbacks live in the list and its cells and may outlast the window, so they hold a Ref
  // and do nothing once it is empty.
  engine::Ref<HeadIconWindow> self(this);
  list->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    for (BetterScrollObject* c : cells) {
      auto* cell = dynamic_cast<HeadIconItemUI*>(c);
      if (!cell) continue;
      cell->actionChoose = [self](const HeadIconData* row) {
        if (HeadIconWindow* w = self.get()) w->OnClickChooseHead(row);
      };
      cell->actionRefresh = [self](HeadIconItemUI* refreshed) {
        if (HeadIconWindow* w = self.get()) w->OnRefreshSelect(refreshed);
      };
    }
  };
}

void HeadIconWindow::OnOpenWindow() {
  const TeamManager* team = TeamManager::Instance();
  LoaderManager* loader = LoaderManager::Instance();
  auto all = loader ? loader->GetAllConfigData<HeadIconData>() : std::nullopt;
  mRows.clear();
  if (all)
    for (const auto& row : *all)
      if (row && (row->partnerid == 0 || (team && team->GetPartnerByConfigID(row->partnerid))))
        mRows.push_back(row);
  // Set before the list is filled, because cells compare their row with it when they refresh.
  mNowHeadIcon = team ? ConfigRow<HeadIconData>(team->headIcon()) : nullptr;
  if (BetterScrollView* list = mScroll.get()) {
    list->ClearData();
    std::vector<const void*> items;
    // The list gets bare untyped pointers; mRows holds the shared ownership that keeps the rows
    // alive while they are shown. The cells read them back as HeadIconData, so nothing else may be
    // added.
    for (const auto& row : mRows) items.push_back(row.get());
    list->AddItemList(&items);
    list->ResetPosition();
  }
}

void HeadIconWindow::OnRefreshSelect(HeadIconItemUI* cell) {
  engine::Transform* marker = mTrSelect.get();
  const HeadIconData* row = cell ? cell->nowHeadIcon() : nullptr;
  // Cells showing another icon leave the marker where it is.
  if (!row || !marker || !mNowHeadIcon || row->id != mNowHeadIcon->id) return;
  marker->SetLocalPosition(cell->transform()->localPosition());
}

void HeadIconWindow::OnClickChooseHead(const HeadIconData* row) {
  U::PlaySound("click");
  // With icon 3 current, clicking 3 only closes the window and clicking 5 sends 5. If the current
  // icon is unknown, any choice is sent.
  if (row && (!mNowHeadIcon || row->id != mNowHeadIcon->id)) U::Send(Message::HeadIconReq(row->id));
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void HeadIconWindow::OnClickClose() {
  U::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
