#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/commerce/PurchaseItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "platform/sdk/PlatformInbox.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class LabelWidget;

// The recharge screen: one cell per row of the purchase table (as many as the template places),
// each paying through the payment app; the player's premium currency; the rewarded-advert button
// with its cooldown and its help; the link to the recharge awards. The payment app reports its
// result to this window by name ("OnPayAppCallBack"). No waiting window outlives it.
class PurchaseWindow : public MyWindow, public engine::PlatformReceiver {
  ENGINE_COMPONENT(PurchaseWindow, MyWindow)

 public:
  static constexpr std::int32_t kNoProductsNotice = 41;
  static constexpr int kAdsReadyText = 119;
  static constexpr int kAdTipsTitle = 126;
  static constexpr int kAdTipsText = 127;

  std::vector<engine::Ref<PurchaseItemUI>> mListPurchaseItemUI;
  engine::Ref<LabelWidget> mLabMoney;
  engine::Ref<LabelWidget> mLabAds;
  bool mRefreshCD = false;

  void OnClickBuy(const std::string& id);
  // The payment app's result code, in decimal.
  void OnPayAppCallBack(const std::string& errCode);
  void OnClickClose();
  void OnClickAds();
  void OnClickAdTips();
  void OnClickRechargeAward();

  std::string PlatformAddress() const override { return wndName(); }
  void ReflectPlatformMethods(engine::PlatformMethods& m) override;
  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnInitWindow() override;
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void RefreshMoney();
  void RefreshAds();

  std::vector<engine::DelegateToken> mTokens;
};

}  // namespace varnos
