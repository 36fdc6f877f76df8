#pragma once

#include <functional>

#include "features/commerce/ShopItemInfo.h"
#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"

namespace engine {
class Transform;
}

namespace varnos {

class LabelWidget;
class SpriteWidget;

// One cell of a shop's list: an item with its stock, currency, price and discount, or an empty
// place that pads the grid. A tap reports its item through actionClickBuy; RefreshSelect asks
// the window, through actionSelect, whether the selection marker belongs on it.
class ShopItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(ShopItemUI, BetterScrollObject)

 public:
  std::function<void(ShopItemInfo*)> actionClickBuy;
  std::function<void(ShopItemUI*)> actionSelect;

  engine::Ref<engine::Transform> mTrItem;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabCount;
  engine::Ref<SpriteWidget> mSprCost;
  engine::Ref<LabelWidget> mLabPrice;
  engine::Ref<engine::Transform> mTrDiscount;
  engine::Ref<LabelWidget> mLabDiscount;

  ShopItemInfo* nowInfo() const { return const_cast<ShopItemInfo*>(DataAs<ShopItemInfo>()); }

  // "8.5" for 85, "8" for 80: tenths of the price, one decimal only where needed.
  static std::string DiscountText(std::int32_t discount);

  void RefreshUI();
  void RefreshSelect();
  void OnClickBuy();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
