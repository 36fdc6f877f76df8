/*
 * Runs one shop's window from opening to purchase. Opening looks up the shop's row and sends a
 * query; the answer arrives through ShopManager's actionShopUpdate, and RefreshUI then rebuilds
 * the grid, keeps or replaces the selection and brings the count up to date. The count handlers
 * put a raw number in mNowCount and leave it to UpdateCount to bring it into range. Buying sends a
 * request and changes nothing here; the window redraws when actionBuyShopItem reports the lowered
 * stock.
 */
#include "features/commerce/ShopWindow.h"

#include <algorithm>
#include <limits>

#include "core/GameTime.h"
#include "core/Utils.h"
#include "core/base/Format.h"
#include "core/base/Parse.h"
#include "data/tables/GameParamData.h"
#include "data/team/ConfigRow.h"
#include "data/team/GameUtils.h"
#include "data/team/TeamManager.h"
#include "features/commerce/PurchaseWindow.h"
#include "features/commerce/ShopManager.h"
#include "features/items/BagManager.h"
#include "features/items/ItemWindowUtils.h"
#include "net/messages/ShopBuyReq.h"
#include "net/messages/ShopQueryReq.h"
#include "net/messages/ShopRefreshReq.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/TextInput.h"
#include "ui/list/BetterScrollView.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"
#include "ui/window/UIManager.h"

namespace varnos {

namespace {

// These are values of the row's shopType, not shop row ids.
constexpr int kRuneShop = 3;
constexpr int kDreamlandShop = 4;

void Click() { ItemWindowUtils::PlaySound("click"); }

void SetColour(LabelWidget* label, bool red) {
  if (label) label->SetColor(red ? engine::Color::red() : engine::Color::white());
}

}  // namespace

void ShopWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mLabName", mLabName);
  f("mScroll", mScroll);
  f("mTrSelect", mTrSelect);
  f("mTrDetail", mTrDetail);
  f("mLabItemName", mLabItemName);
  f("mSprItemIcon", mSprItemIcon);
  f("mSprItemRare", mSprItemRare);
  f("mLabItemDes", mLabItemDes);
  f("mSprCostIcon", mSprCostIcon);
  f("mInputCount", mInputCount);
  f("mLabTotal", mLabTotal);
  f("mGoAdd", mGoAdd);
  f("mGoSub", mGoSub);
  f("mTrRefresh", mTrRefresh);
  f("mLabRefreshItem", mLabRefreshItem);
  f("mLabLeftTime", mLabLeftTime);
  f("mSprGold", mSprGold);
  f("mLabGold", mLabGold);
  f("mLabMoney", mLabMoney);
}

void ShopWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
  m("OnClickMaxNum", [this] { OnClickMaxNum(); });
  m("OnClickMinNum", [this] { OnClickMinNum(); });
  m("OnInputChange", [this] { OnInputChange(); });
  m("OnClickBuyShopItem", [this] { OnClickBuyShopItem(); });
  m("OnClickPurchase", [this] { OnClickPurchase(); });
  m("OnClickRefresh", [this] { OnClickRefresh(); });
}

void ShopWindow::OnInitWindow() {
  // The callbacks capture a Ref and test it on each call instead of using a bare this, so they do
  // nothing once it yields null.
  engine::Ref<ShopWindow> self(this);
  if (BetterScrollView* scroll = mScroll.get()) {
    scroll->OnScrollInitFinish = [self](const std::vector<BetterScrollObject*>& cells) {
      ShopWindow* w = self.get();
      if (!w) return;
      // The list is rebuilt from scratch each time the scroll view reports its cells, so no
      // earlier cell lingers in it.
      w->mListShopItemUI.clear();
      for (BetterScrollObject* c : cells) {
        auto* cell = dynamic_cast<ShopItemUI*>(c);
        if (!cell) continue;
        cell->actionClickBuy = [self](ShopItemInfo* info) {
          if (ShopWindow* win = self.get()) win->OnClickBuy(info);
        };
        cell->actionSelect = [self](ShopItemUI* shown) {
          if (ShopWindow* win = self.get()) win->OnSelectCell(shown);
        };
        w->mListShopItemUI.emplace_back(cell);
      }
    };
  }
  CountControls::Attach(this, mGoAdd.get(), mGoSub.get());
}

std::optional<MyWindow::ParamList> ShopWindow::OnGetWndParamList() { return mParams; }

void ShopWindow::OnSetWndParamList(const ParamList& params) {
  mParams = params;
  const auto* id = Param<std::int32_t>(params, 0);
  // A missing parameter, or one of another type, is logged and leaves the id at 0.
  if (!id) engine::Log::Error("ShopWindow: expected the shop's id");
  mShopConfigID = id ? *id : 0;
}

void ShopWindow::OnOpenWindow() {
  mShopData = ConfigRow<ShopData>(mShopConfigID);
  if (!mShopData) {
    engine::Log::Error("can not find the mShopData id = " + std::to_string(mShopConfigID));
    return;
  }
  ItemWindowUtils::SetText(mLabName.get(), ItemWindowUtils::Text(mShopData->nameLid));
  Message::ShopQueryReq req;
  req.shopID = mShopConfigID;
  ItemWindowUtils::Send(req);
  // The grid is emptied and the detail and marker are hidden until the queried list arrives, so
  // nothing from an earlier opening shows under this shop's name.
  mShown.clear();
  if (BetterScrollView* scroll = mScroll.get()) scroll->ClearData();
  ItemWindowUtils::Show(mTrDetail.get(), false);
  ItemWindowUtils::Show(mTrSelect.get(), false);
  RefreshGold();
  RefreshMoney();
  ItemWindowUtils::Show(mTrRefresh.get(), mShopData->canRefresh > 0);
}

void ShopWindow::OnRegisterEvent() {
  engine::Ref<ShopWindow> self(this);
  if (ShopManager* shops = ShopManager::Instance()) {
    // A new list also puts the scroll position back; the purchase handler below redraws without
    // asking for that.
    mTokens.push_back(shops->actionShopUpdate.Add([self] {
      ShopWindow* w = self.get();
      if (!w) return;
      w->RefreshUI();
      if (BetterScrollView* scroll = w->mScroll.get()) scroll->ResetPosition();
    }));
    mTokens.push_back(shops->actionBuyShopItem.Add([self](std::int32_t) {
      if (ShopWindow* w = self.get()) w->RefreshUI();
    }));
  }
  if (TeamManager* team = TeamManager::Instance())
    mTokens.push_back(
        team->actionPropertyChange.Add([self](PropertyName name, std::int32_t, std::int32_t) {
          if (ShopWindow* w = self.get()) w->OnTeamPropertyChange(name);
        }));
}

void ShopWindow::OnUnRegisterEvent() {
  ShopManager* shops = ShopManager::Instance();
  TeamManager* team = TeamManager::Instance();
  // mTokens does not record which action issued a token, so each is offered to all three. This
  // needs Remove to ignore a token that is not its own.
  for (engine::DelegateToken token : mTokens) {
    if (shops) {
      shops->actionShopUpdate.Remove(token);
      shops->actionBuyShopItem.Remove(token);
    }
    if (team) team->actionPropertyChange.Remove(token);
  }
  mTokens.clear();
}

void ShopWindow::OnUpdate() {
  ShopManager* shops = ShopManager::Instance();
  // With no refresh time set there is nothing to count down to, and the label is left as it is.
  if (!shops || shops->lastRefreshTime <= 0) return;
  const auto left = static_cast<std::int32_t>(shops->lastRefreshTime - GameTime::CurrentTime());
  // Past the refresh time the countdown rests at zero until the next list.
  ItemWindowUtils::SetText(mLabLeftTime.get(), Utils::GetNormalCDString(std::max(left, 0)));
}

void ShopWindow::RefreshUI() {
  // Set on every redraw, this lets OnClickRefresh send again after it cleared the flag for its
  // last request.
  mHasRefreshShopItems = true;
  ShopManager* shops = ShopManager::Instance();
  std::vector<std::shared_ptr<ShopItemInfo>> items =
      shops ? shops->GetShopItems() : std::vector<std::shared_ptr<ShopItemInfo>>{};
  // The selection is compared by object, not by row id. A purchase keeps the objects, so the
  // selection stays while stock is left; UpdateShop builds new ones, so a new list moves it to the
  // first item. mNowCount carries over and is brought into range by UpdateCount.
  const bool kept = mShopItemInfo && mShopItemInfo->item()->count() != 0 &&
                    std::find(items.begin(), items.end(), mShopItemInfo) != items.end();
  if (!kept) mShopItemInfo = items.empty() ? nullptr : items.front();
  mShown = items;
  // The added places are null pointers, which the cells draw as empty: 7 items become 10 places,
  // and 12 become 15.
  mShown.resize(static_cast<std::size_t>(
      Utils::GetRowLimitCount(static_cast<int>(items.size()), kColumns, kMinRows)));
  if (BetterScrollView* scroll = mScroll.get()) {
    std::vector<const void*> data;
    // The grid gets raw pointers, so mShown has to keep the items alive while they are displayed.
    // The cells read them back as ShopItemInfo, so no other type may go in.
    for (const auto& info : mShown) data.push_back(info.get());
    scroll->ClearData();
    scroll->AddItemList(&data);
  }
  if (mShopItemInfo) {
    ItemWindowUtils::Show(mTrDetail.get(), true);
    OnRefreshCurShopItem();
  } else {
    ItemWindowUtils::Show(mTrDetail.get(), false);
    ItemWindowUtils::Show(mTrSelect.get(), false);
    UpdateCount();
  }
  BagManager* bag = BagManager::Instance();
  const std::int32_t owned = bag ? bag->GetItemCount([](const ItemInfo& item) {
    return item.itemSubType() == ItemSubType::KaFei;
  })
                                 : 0;
  // One item pays for a refresh; with none owned the label reads "1/0" in red.
  ItemWindowUtils::SetText(mLabRefreshItem.get(), "1/" + std::to_string(owned));
  SetColour(mLabRefreshItem.get(), owned < 1);
}

void ShopWindow::OnRefreshCurShopItem() {
  if (!mShopItemInfo) return;
  const ItemInfo& item = *mShopItemInfo->item();
  ItemWindowUtils::SetName(mLabItemName.get(), item.name(), item.qualityColor());
  ItemWindowUtils::SetIcon(mSprItemIcon.get(), mSprItemRare.get(), &item);
  ItemWindowUtils::SetText(mLabItemDes.get(), item.des());
  ItemWindowUtils::SetSprite(mSprCostIcon.get(), mShopItemInfo->priceIcon());
  UpdateCount();
}

// Needs a selection, which UpdateCount checks before calling. The division drops the remainder:
// 100 held at a price of 30 allows 3.
std::int32_t ShopWindow::MaxByPrice() const {
  const std::int32_t price = mShopItemInfo->price();
  if (price <= 0) {
    // UpdateCount comes here on every count change, so the last reported row is remembered to keep
    // one row from filling the log.
    if (mLoggedFreeRow != mShopItemInfo->configID()) {
      mLoggedFreeRow = mShopItemInfo->configID();
      engine::Log::Error("ShopItemData " + std::to_string(mLoggedFreeRow) +
                         " has no price; the count is bounded by the stock alone");
    }
    return std::numeric_limits<std::int32_t>::max();
  }
  // With 20 held at a price of 30 the division gives 0. Raising it to 1 lets the window show the
  // cost of one item, and OnClickBuyShopItem then refuses the purchase.
  return std::max(1, mShopItemInfo->GetPlayerValue() / price);
}

void ShopWindow::UpdateCount() {
  if (!mShopItemInfo) {
    mNowCount = 0;
    mCount.Write(mInputCount.get(), "0");
    ItemWindowUtils::SetText(mLabTotal.get(), "0");
    SetColour(mLabTotal.get(), false);
    return;
  }
  // std::clamp needs its lower bound not to exceed the upper one, which holds because MaxByPrice
  // returns at least 1. The stock is applied last and so wins: a request for 50 with 3 affordable
  // and 2 in stock becomes 3, then 2.
  mNowCount = std::clamp(mNowCount, 1, MaxByPrice());
  mNowCount = std::min(mNowCount, mShopItemInfo->item()->count());
  mCount.Write(mInputCount.get(), std::to_string(mNowCount));
  // Widened before multiplying, since 100000 items at 50000 make 5000000000, more than 32 bits
  // hold.
  const std::int64_t total = std::int64_t{mNowCount} * mShopItemInfo->price();
  ItemWindowUtils::SetText(mLabTotal.get(), Format::Number(total, "N0"));
  SetColour(mLabTotal.get(), mShopItemInfo->GetPlayerValue() < total);
}

// Selects the tapped item; the purchase is sent by OnClickBuyShopItem. The raw pointer is looked
// up in mShown to get its shared owner, and one that is no longer listed is ignored.
void ShopWindow::OnClickBuy(ShopItemInfo* info) {
  Click();
  if (!info || info == mShopItemInfo.get()) return;
  auto it = std::find_if(mShown.begin(), mShown.end(),
                         [info](const auto& shown) { return shown.get() == info; });
  if (it == mShown.end()) return;
  // Reset before the detail is redrawn, because that redraw ends in UpdateCount and shows the
  // count and total.
  mNowCount = 1;
  mShopItemInfo = *it;
  OnRefreshCurShopItem();
  // Every cell is asked, and the one holding the new selection draws the marker to itself in
  // OnSelectCell.
  for (const auto& cell : mListShopItemUI)
    if (ShopItemUI* c = cell.get()) c->RefreshSelect();
}

void ShopWindow::OnSelectCell(ShopItemUI* cell) {
  // A cell that does not match returns without hiding the marker, which may already stand on the
  // right cell.
  if (!cell || !mShopItemInfo || cell->nowInfo() != mShopItemInfo.get()) return;
  engine::Transform* marker = mTrSelect.get();
  if (!marker) return;
  ItemWindowUtils::Show(marker, true);
  // Copies a local position, so the marker and the cells need parents that share the same
  // coordinates.
  marker->SetLocalPosition(cell->transform()->localPosition());
}

void ShopWindow::OnClickIncreaseBtn(engine::GameObject*, std::int32_t n) {
  Click();
  mNowCount = CountControls::Moved(mNowCount, n);
  UpdateCount();
}

void ShopWindow::OnClickDecreaseBtn(engine::GameObject*, std::int32_t n) {
  Click();
  // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32 bits.
  mNowCount = CountControls::Moved(mNowCount, -std::int64_t{n});
  UpdateCount();
}

void ShopWindow::OnClickClose() {
  Click();
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, true);
}

void ShopWindow::OnClickMaxNum() {
  Click();
  // Stands for "as many as possible"; UpdateCount cuts it down to what the price and the stock
  // allow.
  mNowCount = std::numeric_limits<std::int32_t>::max();
  UpdateCount();
}

void ShopWindow::OnClickMinNum() {
  Click();
  mNowCount = 1;
  UpdateCount();
}

void ShopWindow::OnInputChange() {
  engine::TextInput* input = mInputCount.get();
  // Changes made by UpdateCount's own Write are skipped. An emptied box is left alone too, so the
  // player can clear it and type a new number.
  if (mCount.writing() || !input || input->value().empty()) return;
  // Text that does not parse keeps the old count, which UpdateCount then writes back into the box.
  if (auto count = Parse::Int32(input->value())) mNowCount = *count;
  UpdateCount();
}

void ShopWindow::OnClickBuyShopItem() {
  Click();
  if (!mShopItemInfo || mNowCount <= 0) return;
  const std::int64_t total = std::int64_t{mNowCount} * mShopItemInfo->price();
  // UpdateCount has already limited the count, but its minimum of one item can still cost too
  // much, and the currency may have dropped since. A notice of 0 ends the attempt silently.
  if (mShopItemInfo->GetPlayerValue() < total) {
    if (std::int32_t notice = mShopItemInfo->lackNotice()) ItemWindowUtils::Notice(notice);
    return;
  }
  Message::ShopBuyReq req;
  req.shopID = mShopConfigID;
  req.configID = mShopItemInfo->configID();
  req.count = mNowCount;
  ItemWindowUtils::Send(req);
}

void ShopWindow::OnClickPurchase() {
  Click();
  if (UIManager* ui = UIManager::Instance()) ui->OpenWindow<PurchaseWindow>();
}

void ShopWindow::OnClickRefresh() {
  Click();
  if (!mHasRefreshShopItems || !mShopData || mShopData->canRefresh <= 0) return;
  BagManager* bag = BagManager::Instance();
  if (!bag || bag->GetItemCount(mShopData->refreshItemID, BagPlace::bag) < 1) {
    ItemWindowUtils::Notice(kNoRefreshItemNotice);
    return;
  }
  // Further taps send nothing until RefreshUI sets the flag again.
  mHasRefreshShopItems = false;
  Message::ShopRefreshReq req;
  req.shopID = mShopConfigID;
  ItemWindowUtils::Send(req);
}

void ShopWindow::OnTeamPropertyChange(PropertyName name) {
  if (name == PropertyName::money) {
    RefreshMoney();
    if (LabelWidget* label = mLabMoney.get()) GameUtils::TweenScaleOnce(label->gameObject());
  } else if (name == PropertyName::gold || name == PropertyName::rune_point ||
             name == PropertyName::dreamland_score) {
    RefreshGold();
    if (LabelWidget* label = mLabGold.get()) GameUtils::TweenScaleOnce(label->gameObject());
  }
}

void ShopWindow::RefreshGold() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // Without a shop row the type is 0, which falls through to gold.
  const int type = mShopData ? mShopData->shopType : 0;
  PropertyName currency = PropertyName::gold;
  if (type == kRuneShop) currency = PropertyName::rune_point;
  if (type == kDreamlandShop) currency = PropertyName::dreamland_score;
  ItemWindowUtils::SetSprite(mSprGold.get(), GameUtils::GetPropertyIcon(currency));
  std::string text = Format::Number(team->GetAttributeValue(currency), "N0");
  // This currency is shown against its maximum, as in "120/500"; without the parameter row the
  // maximum reads 0.
  if (type == kDreamlandShop) {
    auto param = GameParamData::Instance.get();
    text += "/" + std::to_string(param ? param->dreamlandScoreMax : 0);
  }
  ItemWindowUtils::SetText(mLabGold.get(), text);
}

void ShopWindow::RefreshMoney() {
  TeamManager* team = TeamManager::Instance();
  ItemWindowUtils::SetText(mLabMoney.get(), Format::Number(team ? team->money() : 0, "N0"));
}

}  // namespace varnos
