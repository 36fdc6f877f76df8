/*
 * Shows one item a sell shop buys and reports taps on it. A new data item reaches RefreshUI
 * through OnChange; it sets the icon, name, owned count and price, and adds the trend only when
 * the price differs from the normal one. The cell works on a bare pointer to its SellItemInfo and
 * hands the same pointer to actionClickItem, so whoever fills the list must keep the entry alive.
 * OwnedCount also gives the sell input window its upper limit.
 */
#include "features/commerce/SellItemUI.h"

#include "core/base/Format.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/Transform.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

namespace {
constexpr int kOwnedText = 86;
constexpr int kPriceText = 87;
}  // namespace

void SellItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
  f("mLabCount", mLabCount);
  f("mLabPrice", mLabPrice);
  f("mLabAddRate", mLabAddRate);
  f("mSprAddFlag", mSprAddFlag);
}

void SellItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickItem", [this] { OnClickItem(); });
}

std::int32_t SellItemUI::OwnedCount(std::int32_t configId) {
  BagManager* bag = BagManager::Instance();
  if (!bag) return 0;
  std::int32_t owned = bag->GetItemCount(configId, BagPlace::bag);
  TeamManager* team = TeamManager::Instance();
  // With 3 in the bag and 4 in the warehouse this makes 7 in a town and 3 elsewhere.
  if (team && team->isInCity()) owned += bag->GetItemCount(configId, BagPlace::warehouse);
  return owned;
}

std::string SellItemUI::RateText(const SellItemInfo& info) {
  if (info.nowPrice == info.normalPrice()) return "";
  const std::string rate = Format::Number(info.priceRate(), "0.0");
  // The plus is added by hand; a negative rate brings its own minus, so the line below adds no
  // sign.
  if (info.nowPrice > info.normalPrice()) return " [00ff00]+" + rate + "%[-]";
  return " [ff0000]" + rate + "%[-]";
}

void SellItemUI::RefreshUI() {
  SellItemInfo* info = nowInfo();
  if (!info || !info->item()) return;
  const ItemInfo& item = *info->item();
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), &item);
  ItemWindowUtils::SetName(mLabName.get(), item.name(), item.qualityColor());
  ItemWindowUtils::SetText(mLabCount.get(),
                           ItemWindowUtils::Text(kOwnedText, {OwnedCount(item.configId())}));
  ItemWindowUtils::SetText(mLabPrice.get(), ItemWindowUtils::Text(kPriceText, {info->nowPrice}));
  const bool changed = info->nowPrice != info->normalPrice();
  ItemWindowUtils::Show(mLabAddRate.get(), changed);
  ItemWindowUtils::Show(mSprAddFlag.get(), changed);
  if (!changed) return;
  if (LabelWidget* rate = mLabAddRate.get()) {
    if (LabelWidget* price = mLabPrice.get()) {
      // The rate stands to the right of the price, so the price text is set before the width is
      // read. A price label at x 10 and 80 wide puts it at 10 + 80 + 32 = 122. Both positions are
      // local, so the sum holds for labels under the same parent.
      engine::Vector3 at = rate->transform()->localPosition();
      at.x =
          price->transform()->localPosition().x + static_cast<float>(price->width()) + kRateSpace;
      rate->transform()->SetLocalPosition(at);
    }
  }
  ItemWindowUtils::SetSprite(mSprAddFlag.get(),
                             info->nowPrice > info->normalPrice() ? "jiantou2" : "jiantou1");
  ItemWindowUtils::SetText(mLabAddRate.get(), RateText(*info));
}

void SellItemUI::OnClickItem() {
  SellItemInfo* info = nowInfo();
  if (info && actionClickItem) actionClickItem(info);
}

}  // namespace varnos
