/*
 * Runs the recharge screen: OnInitWindow fills the cells from the purchase table, and a tap on one
 * travels as an id through OnClickBuy to PayAppBridge. Store events open and close the waiting
 * window, while team and advert events refresh the money and advert labels. The advert label has
 * two writers that take turns through mRefreshCD: RefreshAds shows the ready text or starts the
 * countdown, and OnUpdate writes the remaining time until it runs out.
 */
#include "features/commerce/PurchaseWindow.h"

#include <algorithm>
#include <memory>

#include "core/MainGame.h"
#include "core/Utils.h"
#include "core/base/Parse.h"
#include "core/events/EventArgs.h"
#include "data/assets/LoaderManager.h"
#include "data/team/TeamManager.h"
#include "features/commerce/AdsManager.h"
#include "features/commerce/CommerceUtils.h"
#include "features/commerce/IapManager.h"
#include "features/commerce/PayAppBridge.h"
#include "features/commerce/RechargeAwardWindow.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/base/Log.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void PurchaseWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mListPurchaseItemUI", mListPurchaseItemUI);
  f("mLabMoney", mLabMoney);
  f("mLabAds", mLabAds);
}

void PurchaseWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickAds", [this] { OnClickAds(); });
  m("OnClickAdTips", [this] { OnClickAdTips(); });
  m("OnClickRechargeAward", [this] { OnClickRechargeAward(); });
}

void PurchaseWindow::OnInitWindow() {
  LoaderManager* loader = LoaderManager::Instance();
  auto rows = loader ? loader->GetAllConfigData<PurchaseData>() : std::nullopt;
  if (!rows) return;
  // The shorter side decides: 8 rows with 6 cells fill 6, and 4 rows with 6 cells leave the last
  // two without data or callback.
  const std::size_t n = std::min(rows->size(), mListPurchaseItemUI.size());
  engine::Ref<PurchaseWindow> self(this);
  for (std::size_t i = 0; i < n; ++i) {
    PurchaseItemUI* cell = mListPurchaseItemUI[i].get();
    if (!cell) continue;
    cell->SetData((*rows)[i]);
    // The callback holds a Ref and checks it at the tap, so it does nothing when the window can no
    // longer be reached.
    cell->actionClickBuy = [self](const std::string& id) {
      if (PurchaseWindow* w = self.get()) w->OnClickBuy(id);
    };
  }
}

void PurchaseWindow::OnOpenWindow() {
  RefreshMoney();
  RefreshAds();
}

void PurchaseWindow::OnCloseWindow() { CommerceUtils::CloseWaiting(); }

void PurchaseWindow::OnRegisterEvent() {
  engine::Ref<PurchaseWindow> self(this);
  auto on = [](auto f) { return EventCallback::Bind(engine::NewDelegateToken(), std::move(f)); };
  RegisterEvent(GeneratorType::IapQuery,
                on([](const EventArgs*) { CommerceUtils::OpenWaiting(false); }));
  RegisterEvent(GeneratorType::IapProducts, on([](const EventArgs* args) {
                  const auto* list = dynamic_cast<const EventArgs1<IapManager::ProductList>*>(args);
                  // An argument of another type makes the cast null and counts like a missing
                  // list. The waiting window closes in either case.
                  if (!list || !list->param1) ItemWindowUtils::Notice(kNoProductsNotice);
                  CommerceUtils::CloseWaiting();
                }));
  RegisterEvent(GeneratorType::IapBuyResult,
                on([](const EventArgs*) { CommerceUtils::CloseWaiting(); }));
  RegisterEvent(GeneratorType::AdSuccess, on([self](const EventArgs*) {
                  if (PurchaseWindow* w = self.get()) w->RefreshAds();
                }));
  if (TeamManager* team = TeamManager::Instance()) {
    // This handler goes straight to the team's action rather than through RegisterEvent, so its
    // token is kept for OnUnRegisterEvent to remove.
    mTokens.push_back(
        team->actionPropertyChange.Add([self](PropertyName name, std::int32_t, std::int32_t) {
          MainGame* root = MainGame::Instance();
          // Money changes during a reconnect are skipped; without a root object the refresh goes
          // ahead.
          if (name != PropertyName::money || (root && root->isReconnect)) return;
          if (PurchaseWindow* w = self.get()) w->RefreshMoney();
        }));
  }
}

void PurchaseWindow::OnUnRegisterEvent() {
  if (TeamManager* team = TeamManager::Instance())
    for (engine::DelegateToken token : mTokens) team->actionPropertyChange.Remove(token);
  // Cleared even without a team manager, so the next registration starts with no old tokens.
  mTokens.clear();
}

void PurchaseWindow::OnUpdate() {
  if (!mRefreshCD) return;
  AdsManager* ads = AdsManager::Instance();
  // A negative cooldown and a missing advert manager both count as 0, which ends the countdown
  // below in the same update.
  const std::int32_t cd = std::max(0, ads ? ads->adCD() : 0);
  ItemWindowUtils::SetText(mLabAds.get(), Utils::GetNormalCDString(cd));
  if (cd < 1) {
    mRefreshCD = false;
    RefreshAds();
  }
}

void PurchaseWindow::RefreshMoney() {
  TeamManager* team = TeamManager::Instance();
  ItemWindowUtils::SetText(mLabMoney.get(), std::to_string(team ? team->money() : 0));
}

void PurchaseWindow::RefreshAds() {
  AdsManager* ads = AdsManager::Instance();
  const std::int32_t cd = ads ? ads->adCD() : 0;
  // With a cooldown of 45 the flag turns on and the label is left to OnUpdate; at 0 the flag turns
  // off and the ready text is set here.
  mRefreshCD = cd > 0;
  if (cd < 1) ItemWindowUtils::SetText(mLabAds.get(), ItemWindowUtils::Text(kAdsReadyText));
}

void PurchaseWindow::OnClickBuy(const std::string& id) {
  // The cell sends its id as text; anything that does not parse is logged and never reaches the
  // payment.
  auto row = Parse::Int32(id);
  if (!row) {
    engine::Log::Error("PurchaseWindow: the product id " + id + " is not a number");
    return;
  }
  PayAppBridge::Pay(*row);
}

void PurchaseWindow::OnClickClose() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

void PurchaseWindow::OnClickAds() {
  ItemWindowUtils::PlaySound("click");
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd();
}

void PurchaseWindow::OnClickAdTips() {
  ItemWindowUtils::PlaySound("click");
  ItemWindowUtils::OpenTips(kAdTipsTitle, kAdTipsText);
}

void PurchaseWindow::OnClickRechargeAward() {
  ItemWindowUtils::PlaySound("click");
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<RechargeAwardWindow>();
}

}  // namespace varnos
