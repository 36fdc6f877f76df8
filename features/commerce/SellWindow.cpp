/*
 * Runs a sell shop's list as a loop of queries and replies. OnOpenWindow looks up the shop's row
 * and sends the first query; the shop manager's update calls OnShopSellUpdate, which sorts and
 * shows the items; OnUpdate shows the countdown and queries again when it ends. mHasFlag links the
 * last two: an update sets it and the repeated query clears it. A tap on a cell goes through
 * OnClickItem to the sell input window.
 */
#include "features/commerce/SellWindow.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/team/ConfigRow.h"
#include "features/commerce/SellInputWindow.h"
#include "features/commerce/ShopManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/SellQueryReq.h"
#include "platform/base/Log.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SellWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mLabTax", mLabTax);
  f("mLabTime", mLabTime);
  f("mScroll", mScroll);
}

void SellWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

void SellWindow::OnInitWindow() {
  BetterScrollView* scroll = mScroll.get();
  if (!scroll) return;
  engine::Ref<SellWindow> self(this);
  scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
    SellWindow* w = self.get();
    if (!w) return;
    w->mListSellItemUI.clear();
    for (BetterScrollObject* c : cells) {
      auto* cell = dynamic_cast<SellItemUI*>(c);
      if (!cell) continue;
      // Cells call back through the Ref, tested at each tap, because a cell's callback could be
      // called after the window is gone.
      cell->actionClickItem = [self](SellItemInfo* info) {
        if (SellWindow* win = self.get()) win->OnClickItem(info);
      };
      w->mListSellItemUI.emplace_back(cell);
    }
  };
}

std::optional<MyWindow::ParamList> SellWindow::OnGetWndParamList() { return mParams; }

void SellWindow::OnSetWndParamList(const ParamList& params) {
  // Kept whole, so that OnGetWndParamList hands back the same list.
  mParams = params;
  const auto* id = Param<std::int32_t>(params, 0);
  if (!id) engine::Log::Error("SellWindow: expected the sell shop's id");
  mSellConfigID = id ? *id : 0;
}

void SellWindow::OnOpenWindow() {
  mSellData = ConfigRow<SellData>(mSellConfigID);
  if (!mSellData) {
    engine::Log::Error("can not find the SellData id = " + std::to_string(mSellConfigID));
    return;
  }
  ItemWindowUtils::SetText(mLabName.get(), ItemWindowUtils::Text(mSellData->nameLid));
  SendQuery();
}

void SellWindow::OnRegisterEvent() {
  engine::Ref<SellWindow> self(this);
  if (ShopManager* shops = ShopManager::Instance())
    mToken = shops->actionSellUpdate.Add([self] {
      if (SellWindow* w = self.get()) w->OnShopSellUpdate();
    });
}

void SellWindow::OnUnRegisterEvent() {
  if (ShopManager* shops = ShopManager::Instance()) shops->actionSellUpdate.Remove(mToken);
  mToken = 0;
}

void SellWindow::OnShopSellUpdate() {
  mHasFlag = true;
  ShopManager* shops = ShopManager::Instance();
  if (!shops) return;
  auto& list = shops->GetSellItems();
  // GetSellItems gives a reference, so this sorts the manager's own list. Items of equal normal
  // price keep their order, and the comparison needs entries that are not null.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->normalPrice() < b->normalPrice();
  });
  mShown = list;
  if (BetterScrollView* scroll = mScroll.get()) {
    std::vector<const void*> data;
    for (const auto& info : mShown) data.push_back(info.get());
    scroll->ClearData();
    scroll->AddItemList(&data);
    scroll->ResetPosition();
  }
  if (mSellData)
    ItemWindowUtils::SetText(
        mLabTax.get(), ItemWindowUtils::Text(kTaxText) + std::to_string(mSellData->tax) + "%");
}

void SellWindow::OnUpdate() {
  ShopManager* shops = ShopManager::Instance();
  const std::int32_t cd = shops ? shops->sellCd() : 0;
  ItemWindowUtils::SetText(mLabTime.get(), Utils::GetNormalCDString(cd));
  // The flag lets out one query per countdown. The time can stay below 1 for many updates while
  // the reply is awaited, and without the flag each of them would send another query.
  if (cd < 1 && mHasFlag) {
    mHasFlag = false;
    SendQuery();
  }
}

void SellWindow::SendQuery() {
  Message::SellQueryReq req;
  req.shopID = mSellConfigID;
  ItemWindowUtils::Send(req);
}

void SellWindow::OnClickItem(SellItemInfo* info) {
  if (!info) return;
  // The cell gives a bare pointer, so the shared one is looked up by address. The input window
  // then owns the entry too and can go on using it after a reply has replaced mShown. An entry no
  // longer listed opens nothing.
  std::shared_ptr<SellItemInfo> item;
  for (const auto& held : mShown)
    if (held.get() == info) item = held;
  UIManager* ui = UIManager::Instance();
  if (ui && item) ui->OpenWindowByParamList<SellInputWindow>(MyWindow::ParamList{mSellData, item});
}

void SellWindow::OnClickClose() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
