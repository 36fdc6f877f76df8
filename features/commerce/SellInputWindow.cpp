/*
 * Lets the player choose a count for a sale and sends it. The count buttons and the text field set
 * mNowCount and then call UpdateCount, which limits it, writes it back to the field and reckons
 * the gold, so a new way to change the count has to end there too. OnSetWndParamList must have
 * stored the shop and the item before OnOpenWindow, which fills the labels from them and starts at
 * one piece.
 */
#include "features/commerce/SellInputWindow.h"

#include <limits>

#include "core/base/Parse.h"
#include "features/commerce/SellItemUI.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/ShopSellReq.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TextInput.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SellInputWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
  f("mLabTax", mLabTax);
  f("mLabPrice", mLabPrice);
  f("mLabGold", mLabGold);
  f("mGoAdd", mGoAdd);
  f("mGoSub", mGoSub);
  f("mInputCount", mInputCount);
}

void SellInputWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickMaxCount", [this] { OnClickMaxCount(); });
  m("OnClickMinCount", [this] { OnClickMinCount(); });
  m("OnInputChange", [this] { OnInputChange(); });
  m("OnClickOk", [this] { OnClickOk(); });
  m("OnClickCancel", [this] { OnClickCancel(); });
}

std::int32_t SellInputWindow::SellGold(std::int32_t count, std::int32_t price, std::int32_t tax) {
  // The 32-bit products wrap as the game's do (the server decides the real sum).
  const auto wrap = [](std::int64_t v) {
    // The product is formed in 64 bits because overflow of a signed 32-bit one is undefined in
    // C++; the unsigned casts then keep its low 32 bits.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
  };
  // Three pieces at 50 with a tax of 10 make 150, then 150 * 90 = 13500 and so 135 gold. Dividing
  // last drops the fraction only once: 7 pieces at 1 with a tax of 5 give 665 / 100, so 6.
  const std::int32_t gross = wrap(std::int64_t{count} * price);
  const std::int32_t kept = wrap(std::int64_t{gross} * (100 - tax));
  return kept / 100;
}

void SellInputWindow::OnInitWindow() {
  engine::Ref<SellInputWindow> self(this);
  CountControls::Attach(this, mGoAdd.get(), mGoSub.get());
}

void SellInputWindow::OnSetWndParamList(const ParamList& params) {
  const auto* data = Param<std::shared_ptr<const SellData>>(params, 0);
  const auto* item = Param<std::shared_ptr<SellItemInfo>>(params, 1);
  // A missing parameter clears the member, so no shop or item of an earlier opening is kept.
  mSellData = data ? *data : nullptr;
  mItemInfo = item ? *item : nullptr;
}

void SellInputWindow::OnOpenWindow() {
  if (!mSellData || !mItemInfo || !mItemInfo->item()) return;
  const ItemInfo& item = *mItemInfo->item();
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), &item);
  ItemWindowUtils::SetText(mLabName.get(), item.name());
  ItemWindowUtils::SetText(mLabTax.get(), ItemWindowUtils::Text(kTaxText, {mSellData->tax}));
  ItemWindowUtils::SetText(mLabPrice.get(),
                           ItemWindowUtils::Text(kPriceText, {mItemInfo->nowPrice}));
  mNowCount = 1;
  UpdateCount();
}

void SellInputWindow::UpdateCount() {
  // The owned count is taken anew at each call, so the limit follows the bag. With 5 owned, a
  // count of 9 becomes 5 and one of -3 becomes 1.
  const std::int32_t owned =
      mItemInfo && mItemInfo->item() ? SellItemUI::OwnedCount(mItemInfo->item()->configId()) : 0;
  if (mNowCount < 1) {
    mNowCount = 1;
  } else if (mNowCount > owned) {
    mNowCount = owned;
  }
  // OnInputChange returns while mCount is writing, so this text is not taken for the player's
  // typing.
  mCount.Write(mInputCount.get(), std::to_string(mNowCount));
  const std::int32_t price = mItemInfo ? mItemInfo->nowPrice : 0;
  const std::int32_t tax = mSellData ? mSellData->tax : 0;
  ItemWindowUtils::SetText(mLabGold.get(), std::to_string(SellGold(mNowCount, price, tax)));
}

void SellInputWindow::OnClickIncreaseBtn(engine::GameObject*, std::int32_t n) {
  ItemWindowUtils::PlaySound("click");
  mNowCount = CountControls::Moved(mNowCount, n);
  UpdateCount();
}

void SellInputWindow::OnClickDecreaseBtn(engine::GameObject*, std::int32_t n) {
  ItemWindowUtils::PlaySound("click");
  // Negated in 64 bits, since the lowest 32-bit value has no positive counterpart in 32.
  mNowCount = CountControls::Moved(mNowCount, -std::int64_t{n});
  UpdateCount();
}

void SellInputWindow::OnClickMaxCount() {
  ItemWindowUtils::PlaySound("click");
  // The largest value there is, which UpdateCount brings down to the owned count.
  mNowCount = std::numeric_limits<std::int32_t>::max();
  UpdateCount();
}

void SellInputWindow::OnClickMinCount() {
  ItemWindowUtils::PlaySound("click");
  mNowCount = 1;
  UpdateCount();
}

void SellInputWindow::OnInputChange() {
  engine::TextInput* input = mInputCount.get();
  // An emptied field keeps the last count, so the player can delete the old digits before typing
  // new ones. Text that does not parse counts as 0, which UpdateCount raises to 1.
  if (mCount.writing() || !input || input->value().empty()) return;
  mNowCount = Parse::Int32(input->value()).value_or(0);
  UpdateCount();
}

void SellInputWindow::OnClickOk() {
  ItemWindowUtils::PlaySound("sell");
  // Shop, item and count are copied before the window closes, so the request reads nothing from a
  // closed window.
  const std::shared_ptr<const SellData> shop = mSellData;
  const std::shared_ptr<SellItemInfo> item = mItemInfo;
  const std::int32_t count = mNowCount;
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
  if (!shop || !item) return;
  Message::ShopSellReq req;
  req.shopID = shop->id;
  // This is the id of the sell row, not the item's own configId that OwnedCount takes.
  req.configID = item->configID();
  req.count = count;
  ItemWindowUtils::Send(req);
}

void SellInputWindow::OnClickCancel() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this);
}

}  // namespace varnos
