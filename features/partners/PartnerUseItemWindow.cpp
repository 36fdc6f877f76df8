/*
 * Lists experience items from the bag and sends requests to use them on the partner given as a
 * parameter. OnInitWindow creates the cells, RefreshUI fills them by index, and OnClickUse finds
 * its way back from the pressed object to the cell and its item. Bag changes come in through
 * OnItemChange and redraw the cells by way of mMainFrameAction, so the counts follow the bag and
 * not the request.
 */
#include "features/partners/PartnerUseItemWindow.h"

#include <algorithm>

#include "data/team/BagPlace.h"
#include "data/team/GameUtils.h"
#include "data/team/ItemInfo.h"
#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemMessages.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"
#include "ui/list/LongPressHelper.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PartnerUseItemWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mGrid", mGrid);
}

void PartnerUseItemWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void PartnerUseItemWindow::OnInitWindow() {
  engine::WidgetGrid* grid = mGrid.get();
  for (std::size_t i = 0; i < kCells && grid; ++i) {
    FinalItemUI* cell = GameUtils::GetNewUI<FinalItemUI>(grid->transform(), "FinalItemUI");
    // If a cell can't be created the loop stops, and the window works with the cells made so far.
    if (!cell) break;
    // The cell's own click action does nothing here; using an item goes through the
    // LongPressHelper callback below.
    cell->actionClickInfo = [](const std::shared_ptr<IComonIconInfo>&) {};
    LongPressHelper::Get(
        cell->gameObject(),
        [this](engine::GameObject* go, std::int32_t count) { OnClickUse(go, count); }, kRepeatSpace,
        kRepeatSpace, 1);
    mListFinalItemUI.emplace_back(cell);
  }
  if (grid) grid->Reposition();
  mMainFrameAction.mianAction.Add([this](FrameAction&) { RefreshUI(); });
}

void PartnerUseItemWindow::OnSetWndParamList(const ParamList& params) {
  const auto* partner = Param<std::shared_ptr<PartnerInfo>>(params, 0);
  mPartnerInfo = partner ? *partner : nullptr;
}

std::optional<MyWindow::ParamList> PartnerUseItemWindow::OnGetWndParamList() {
  return ParamList{mPartnerInfo};
}

void PartnerUseItemWindow::OnRegisterEvent() {
  if (BagManager* bag = BagManager::Instance())
    bag->actionItemChange += {this, &PartnerUseItemWindow::OnItemChange};
}

void PartnerUseItemWindow::OnUnRegisterEvent() {
  // Removal names the same object and method pair that OnRegisterEvent added; the two must stay in
  // step.
  if (BagManager* bag = BagManager::Instance())
    bag->actionItemChange -= {this, &PartnerUseItemWindow::OnItemChange};
}

void PartnerUseItemWindow::OnItemChange(std::shared_ptr<ItemInfo>, std::int32_t) {
  mMainFrameAction.FireAction();
}

void PartnerUseItemWindow::RefreshUI() {
  std::vector<std::shared_ptr<ItemInfo>> items;
  if (const BagManager* bag = BagManager::Instance())
    items = bag->GetItemList(
        [](const ItemInfo& item) { return item.itemSubType() == ItemSubType::Exp; }, BagPlace::bag);
  for (std::size_t i = 0; i < mListFinalItemUI.size(); ++i) {
    FinalItemUI* cell = mListFinalItemUI[i].get();
    if (!cell) continue;
    if (i < items.size())
      cell->SetFinalItemUI(items[i], items[i]->count(), true);
    else
      cell->SetFinalItemUI(nullptr, false);
  }
}

void PartnerUseItemWindow::OnClickUse(engine::GameObject* go, std::int32_t count) {
  for (const auto& ref : mListFinalItemUI) {
    FinalItemUI* cell = ref.get();
    // The press callback delivers a game object and not an index, so the cell is found by
    // comparing objects.
    if (!cell || cell->gameObject() != go) continue;
    std::shared_ptr<ItemInfo> item = cell->nowItemInfo();
    if (!item || !mPartnerInfo) return;
    // A long hold can ask for more than the stack has: a count of 8 on a stack of 5 sends 5. An
    // empty stack sends nothing.
    const std::int32_t n = std::min(count, item->count());
    if (n <= 0) return;
    const TeamManager* team = TeamManager::Instance();
    // A partner may not reach past the team: at partner level 40 and team level 40 the notice
    // appears and no request is sent.
    if (team && mPartnerInfo->level() >= team->level())
      return ItemWindowUtils::Notice(kNoticeTeamLevel);
    ItemMessages::Instance().SendUseItem(*item, mPartnerInfo->id, n);
    return;
  }
}

void PartnerUseItemWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
