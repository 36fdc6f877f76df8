#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/CommerceRows.h"
#include "features/commerce/CountControls.h"
#include "features/commerce/ShopItemUI.h"
#include "platform/base/Delegate.h"
#include "platform/base/Ref.h"
#include "ui/window/MyWindow.h"

namespace engine {
class GameObject;
class TextInput;
class Transform;
}  // namespace engine

namespace varnos {

class BetterScrollView;
class LabelWidget;
class SpriteWidget;

// One NPC shop, opened with its shop row id (a one-element list holding the int): it asks the
// server for the stock, shows the items with stock left in a grid of whole rows of five (at
// least two rows), lets the player pick an item and a count (plus and minus repeat while held)
// and buy it, refreshes the stock with a refresh item, and links to the recharge window. The
// server decides every purchase and refresh.
class ShopWindow : public MyWindow {
  ENGINE_COMPONENT(ShopWindow, MyWindow)

 public:
  static constexpr int kColumns = 5;
  static constexpr int kMinRows = 2;
  static constexpr std::int32_t kNoRefreshItemNotice = 65;

  engine::Ref<LabelWidget> mLabName;
  engine::Ref<BetterScrollView> mScroll;
  engine::Ref<engine::Transform> mTrSelect;
  engine::Ref<engine::Transform> mTrDetail;
  engine::Ref<LabelWidget> mLabItemName;
  engine::Ref<SpriteWidget> mSprItemIcon;
  engine::Ref<SpriteWidget> mSprItemRare;
  engine::Ref<LabelWidget> mLabItemDes;
  engine::Ref<SpriteWidget> mSprCostIcon;
  engine::Ref<engine::TextInput> mInputCount;
  engine::Ref<LabelWidget> mLabTotal;
  engine::Ref<engine::GameObject> mGoAdd;
  engine::Ref<engine::GameObject> mGoSub;
  engine::Ref<engine::Transform> mTrRefresh;
  engine::Ref<LabelWidget> mLabRefreshItem;
  engine::Ref<LabelWidget> mLabLeftTime;
  engine::Ref<SpriteWidget> mSprGold;
  engine::Ref<LabelWidget> mLabGold;
  engine::Ref<LabelWidget> mLabMoney;

  std::int32_t mShopConfigID = 0;
  std::shared_ptr<const ShopData> mShopData;
  std::shared_ptr<ShopItemInfo> mShopItemInfo;
  std::int32_t mNowCount = 0;
  bool mHasRefreshShopItems = false;
  std::vector<engine::Ref<ShopItemUI>> mListShopItemUI;

  void RefreshUI();
  void UpdateCount();
  void OnClickBuy(ShopItemInfo* info);
  void OnClickIncreaseBtn(engine::GameObject* go, std::int32_t n);
  void OnClickDecreaseBtn(engine::GameObject* go, std::int32_t n);
  void OnClickClose();
  void OnClickMaxNum();
  void OnClickMinNum();
  void OnInputChange();
  void OnClickBuyShopItem();
  void OnClickPurchase();
  void OnClickRefresh();

  // The list the grid shows: the items with stock left and empty places up to whole rows.
  const std::vector<std::shared_ptr<ShopItemInfo>>& shown() const { return mShown; }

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
  CountControls mCount;
  void OnRefreshCurShopItem();
  void OnSelectCell(ShopItemUI* cell);
  void OnTeamPropertyChange(PropertyName name);
  void RefreshGold();
  void RefreshMoney();
  // The most the selection's price allows; a row without a price allows the stock (logged).
  std::int32_t MaxByPrice() const;

  std::optional<ParamList> mParams;
  std::vector<std::shared_ptr<ShopItemInfo>> mShown;
  std::vector<engine::DelegateToken> mTokens;
  mutable std::int32_t mLoggedFreeRow = 0;
};

}  // namespace varnos
