/*
 * Fills a scroll list with the candidate items and reports the tapped one. The parameters are
 * stored first, then OnOpenWindow wraps each item in a line and hands the lines to the scroll
 * view, whose cells were wired to OnClickItemInfo by the callback set in OnInitWindow.
 */
#include "features/items/SelectEquipWindow.h"

#include "features/items/BagManager.h"
#include "platform/base/Log.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SelectEquipWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mScrollItem", mScrollItem);
}

void SelectEquipWindow::OnInitWindow() {
  BetterScrollView* scroll = mScrollItem.get();
  if (!scroll) return;
  engine::Ref<SelectEquipWindow> self(this);
  scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    SelectEquipWindow* w = self.get();
    if (!w) return;
    // The list is rebuilt from the cells passed in, so a repeated call leaves no duplicates.
    w->mListItemUI.clear();
    for (BetterScrollObject* c : cells) {
      auto* cell = dynamic_cast<BagItemInfoUI*>(c);
      if (!cell) continue;
      cell->isBag = false;
      cell->actionClickItemInfo = [self](const BagItemInfo* line, std::int32_t) {
        if (SelectEquipWindow* win = self.get()) win->OnClickItemInfo(line);
      };
      cell->actionPressItemInfo = [](const BagItemInfo*, bool) {};
      w->mListItemUI.emplace_back(cell);
    }
  };
}

void SelectEquipWindow::OnSetWndParamList(const ParamList& params) {
  const auto* pos = Param<std::int32_t>(params, 0);
  const auto* items = Param<Items>(params, 1);
  if (!pos || !items) engine::Log::Error("SelectEquipWindow: expected (position, items)");
  mPos = pos ? *pos : 0;
  mItemList = items ? *items : Items{};
}

void SelectEquipWindow::OnOpenWindow() {
  mListItemInfo.clear();
  std::vector<const void*> data;
  for (const auto& item : mItemList) {
    if (!item) continue;
    mListItemInfo.push_back(std::make_shared<BagItemInfo>(item, item->count()));
    // The scroll view gets raw pointers, so mListItemInfo has to own the lines for as long as
    // cells are bound to them.
    data.push_back(mListItemInfo.back().get());
  }
  if (BetterScrollView* scroll = mScrollItem.get()) {
    scroll->ClearData();
    scroll->AddItemList(&data);
    scroll->ResetPosition();
  }
}

void SelectEquipWindow::OnClickItemInfo(const BagItemInfo* line) {
  if (!line) return;
  // The line belongs to mListItemInfo; this copy keeps the item alive even if the click callback
  // leads to that list being cleared.
  const std::shared_ptr<ItemInfo> item = line->item;
  if (BagManager* bag = BagManager::Instance()) bag->ClickBagItem(mPos, item);
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
