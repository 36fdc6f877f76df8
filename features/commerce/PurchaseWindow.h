#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/commerce/PurchaseItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class LabelWidget;

// The recharge screen: one cell per row of the purchase table (as many as the template places),
// each paying through the payment app; the player's premium currency; the rewarded-advert button
// with its cooldown and its help; the link to the recharge awards. No waiting window outlives it.
class PurchaseWindow : public MyWindow {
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
  void OnClickClose();
  void OnClickAds();
  void OnClickAdTips();
  void OnClickRechargeAward();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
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
