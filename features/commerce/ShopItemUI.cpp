/*
 * Draws one shop cell from the ShopItemInfo bound to it and passes taps to whoever set its two
 * callbacks. A data change reaches RefreshUI through OnChange; a filled cell is drawn and then
 * asks for the selection marker through RefreshSelect. The cell itself changes neither the stock
 * nor the selection.
 */
#include "features/commerce/ShopItemUI.h"

#include "core/base/Format.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/Transform.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

namespace {
constexpr int kDiscountText = 104;
}  // namespace

void ShopItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mTrItem", mTrItem);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
  f("mLabCount", mLabCount);
  f("mSprCost", mSprCost);
  f("mLabPrice", mLabPrice);
  f("mTrDiscount", mTrDiscount);
  f("mLabDiscount", mLabDiscount);
}

void ShopItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickBuy", [this] { OnClickBuy(); });
}

std::string ShopItemUI::DiscountText(std::int32_t discount) {
  if (discount % 10 != 0) return Format::Number(discount / 10.0, "0.0");
  return std::to_string(discount / 10);
}

void ShopItemUI::RefreshUI() {
  // A padding place has no info, so its item part is hidden and the widgets keep what they last
  // held.
  ShopItemInfo* info = nowInfo();
  if (!info || !info->item()) {
    ItemWindowUtils::Show(mTrItem.get(), false);
    return;
  }
  ItemWindowUtils::Show(mTrItem.get(), true);
  const ItemInfo& item = *info->item();
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), &item);
  ItemWindowUtils::SetName(mLabName.get(), item.name(), item.qualityColor());
  ItemWindowUtils::SetText(mLabCount.get(), item.count() > 1 ? std::to_string(item.count()) : "");
  ItemWindowUtils::SetSprite(mSprCost.get(), info->priceIcon());
  ItemWindowUtils::SetText(mLabPrice.get(), Format::Number(info->price(), "N0"));
  // Zero or less means no discount and hides the badge.
  const bool discounted = info->discount() >= 1;
  ItemWindowUtils::Show(mTrDiscount.get(), discounted);
  if (discounted)
    ItemWindowUtils::SetText(mLabDiscount.get(),
                             DiscountText(info->discount()) + ItemWindowUtils::Text(kDiscountText));
  // New data can put the selected item in this cell, so the window gets the chance to move its
  // marker here.
  RefreshSelect();
}

void ShopItemUI::RefreshSelect() {
  if (actionSelect) actionSelect(this);
}

void ShopItemUI::OnClickBuy() {
  ShopItemInfo* info = nowInfo();
  if (info && actionClickBuy) actionClickBuy(info);
}

}  // namespace varnos
