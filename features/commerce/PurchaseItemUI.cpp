/*
 * Fills a product cell from a purchase-table row and, when the cell is tapped, hands the row's id
 * to whoever set actionClickBuy.
 */
#include "features/commerce/PurchaseItemUI.h"

#include "features/items/ItemWindowUtils.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

void PurchaseItemUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mLabName", mLabName);
  f("mLabMoney", mLabMoney);
  f("mLabPrice", mLabPrice);
}

void PurchaseItemUI::ReflectMethods(engine::Methods& m) {
  engine::Component::ReflectMethods(m);
  m("OnClickPurchase", [this] { OnClickPurchase(); });
}

void PurchaseItemUI::SetData(std::shared_ptr<const PurchaseData> _data) {
  mPurchaseData = std::move(_data);
  // A null row is stored but leaves the labels as they were; later taps then only play the sound.
  if (!mPurchaseData) return;
  ItemWindowUtils::SetText(mLabName.get(), ItemWindowUtils::Text(mPurchaseData->nameLid));
  ItemWindowUtils::SetText(mLabMoney.get(), std::to_string(mPurchaseData->money));
  ItemWindowUtils::SetText(mLabPrice.get(), "¥ " + std::to_string(mPurchaseData->price));
}

void PurchaseItemUI::OnClickPurchase() {
  ItemWindowUtils::PlaySound("click");
  // The callback is optional, and the id travels as text: row 7 is reported as "7".
  if (mPurchaseData && actionClickBuy) actionClickBuy(std::to_string(mPurchaseData->id));
}

}  // namespace varnos
