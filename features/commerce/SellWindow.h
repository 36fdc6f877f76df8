#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "features/commerce/SellItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace varnos {

class BetterScrollView;
class LabelWidget;

// A sell shop, opened with its sell row id (a one-element list holding the int): it asks the
// server for the prices the shop pays now, lists the items by their normal price with what the
// player owns and the trend, counts down to the next price change and asks again once when the
// count ends, and opens the sell input window for an item.
class SellWindow : public MyWindow {
  ENGINE_COMPONENT(SellWindow, MyWindow)

 public:
  static constexpr int kTaxText = 65;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabTax;
  engine::Ref<LabelWidget> mLabTime;
  engine::Ref<BetterScrollView> mScroll;

  std::int32_t mSellConfigID = 0;
  std::shared_ptr<const SellData> mSellData;
  bool mHasFlag = false;
  std::vector<engine::Ref<SellItemUI>> mListSellItemUI;

  void OnShopSellUpdate();
  void OnClickItem(SellItemInfo* info);
  void OnClickClose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnInitWindow() override;
  std::optional<ParamList> OnGetWndParamList() override;
  void OnSetWndParamList(const ParamList& params) override;
  void OnOpenWindow() override;
  void OnRegisterEvent() override;
  void OnUnRegisterEvent() override;
  void OnUpdate() override;

 private:
  void SendQuery();

  std::optional<ParamList> mParams;
  // What the list shows, held here: the manager replaces its list at every reply.
  std::vector<std::shared_ptr<SellItemInfo>> mShown;
  engine::DelegateToken mToken = 0;
};

}  // namespace varnos
