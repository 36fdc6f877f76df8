/*
 * Runs the item pop-up: it takes the opening parameters, fills one or two ItemTips panels and
 * turns a clicked operation into a server request, another window or a notice. OnInitWindow makes
 * the main panel and connects its clicks, OnSetWndParamList stores the item, origin and partner,
 * and OnOpenWindow draws from those members, so it relies on the other two having run. The
 * comparison panel is made at first need and then hidden or shown again. OnClickOp ends in Close
 * on every path but two: no item, and a compose refused because its drawing is already owned.
 */
#include "features/items/ItemTipsWindow.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/team/ConfigRow.h"
#include "data/team/EquipItemInfo.h"
#include "data/team/GameUtils.h"
#include "data/team/IGameNotice.h"
#include "data/team/MapType.h"
#include "data/team/TeamManager.h"
#include "features/items/BagManager.h"
#include "features/items/IItemUse.h"
#include "features/items/ItemMessages.h"
#include "net/messages/ComposeReq.h"
#include "net/messages/EquipLockReq.h"
#include "net/messages/ItemDropReq.h"
#include "net/transport/NetworkManager.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"
#include "ui/windows/NumberInputWindow.h"

namespace varnos {

namespace {

// Does nothing while no notice display is registered.
void Notice(std::int32_t id, std::vector<std::string> params = {}) {
  if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(id, params);
}

// The drawing whose recipe the player knows, or one already in the bag, is of no use.
bool HasDrawingAlready(const BagItemData& result) {
  // Any other kind of result may be composed repeatedly. For a drawing, the recipe is looked up by
  // matID but the bag by the item's own id; a missing manager counts as not owned.
  if (static_cast<ItemSubType>(result.itemType) != ItemSubType::Drawing) return false;
  TeamManager* team = TeamManager::Instance();
  BagManager* bag = BagManager::Instance();
  return (team && team->HasGetCombin(result.matID)) ||
         (bag && bag->GetItemCount(result.id, BagPlace::bag) > 0);
}

}  // namespace

void ItemTipsWindow::Reflect(engine::Fields& f) {
  MyWindow::Reflect(f);
  f("mTrRoot", mTrRoot);
}

void ItemTipsWindow::ReflectMethods(engine::Methods& m) {
  MyWindow::ReflectMethods(m);
  m("OnClickClose", [this] { OnClickClose(); });
}

// Panels go under mTrRoot, or under the window itself when that reference is unset.
ItemTips* ItemTipsWindow::NewTips() {
  engine::Transform* root = mTrRoot ? mTrRoot.get() : transform();
  return GameUtils::GetNewUI<ItemTips>(root, kTipsTemplate);
}

void ItemTipsWindow::OnInitWindow() {
  ItemTips* tips = NewTips();
  if (!tips) return;
  mItemTips = tips;
  engine::Ref<ItemTipsWindow> self(this);
  // Only the main panel gets an actionOp; the comparison panel needs none, since IsShow offers
  // nothing for its origin. The Ref guards against a click arriving after the window is gone.
  tips->actionOp = [self](ItemOpType op) {
    if (ItemTipsWindow* w = self.get()) w->OnClickOp(op);
  };
  ReSortPanel();
}

void ItemTipsWindow::OnSetWndParamList(const ParamList& params) {
  const auto* item = Param<std::shared_ptr<ItemInfo>>(params, 0);
  const auto* from = Param<TipsFrom>(params, 1);
  const auto* partner = Param<std::shared_ptr<PartnerInfo>>(params, 2);
  // Absent parameters fall back to defaults rather than keeping the last opening's values, so an
  // old partner cannot cause a comparison for a new item.
  mItemInfo = item ? *item : nullptr;
  mTipsFrom = from ? *from : TipsFrom::tips;
  mPartnerInfo = partner ? *partner : nullptr;
  if (!mItemInfo) engine::Log::Error("ItemTipsWindow: the first parameter is no item");
}

void ItemTipsWindow::OnOpenWindow() {
  ItemTips* tips = mItemTips.get();
  if (!tips || !mItemInfo) return;
  tips->SetItem(mItemInfo, mPartnerInfo, mTipsFrom);
  std::shared_ptr<EquipItemInfo> worn;
  auto* piece = dynamic_cast<EquipItemInfo*>(mItemInfo.get());
  // A comparison needs the partner origin, a partner, and a piece nobody wears; GetEquip may still
  // find that slot empty, and then the single panel is shown.
  if (mTipsFrom == TipsFrom::partner && mPartnerInfo && piece && !piece->partnerInfo())
    worn = mPartnerInfo->GetEquip(static_cast<ItemSubType>(piece->bagItemData().itemType));
  if (!worn) {
    // An earlier opening may have left the panel at kSideX with the comparison visible, so both
    // are undone here.
    Utils::SetLocalPositionX(tips->transform(), 0);
    if (ItemTips* compare = mCompareTips.get()) compare->gameObject()->SetActive(false);
    return;
  }
  Utils::SetLocalPositionX(tips->transform(), kSideX);
  ItemTips* compare = mCompareTips.get();
  if (!compare) {
    compare = NewTips();
    if (!compare) return;
    mCompareTips = compare;
    ReSortPanel();
  }
  compare->gameObject()->SetActive(true);
  Utils::SetLocalPositionX(compare->transform(), -kSideX);
  // The null partner keeps the worn piece's lines plain instead of comparing the piece with
  // itself.
  compare->SetItem(worn, nullptr, TipsFrom::compare);
  // SetItem gave each panel a y of half its own growth, so this must follow both calls. The larger
  // value is used for both: 45 and 65 put the two panels at 65, level with each other.
  float y = std::max(Utils::GetLocalPositionY(tips->transform()),
                     Utils::GetLocalPositionY(compare->transform()));
  Utils::SetLocalPositionY(tips->transform(), y);
  Utils::SetLocalPositionY(compare->transform(), y);
}

void ItemTipsWindow::Close() {
  if (UIManager* ui = UIManager::TryGetInstance()) ui->CloseWindow(this, false);
}

void ItemTipsWindow::OnClickClose() { Close(); }

void ItemTipsWindow::OnClickOp(ItemOpType op) {
  // The operation may open other windows or close this one: keep what it needs.
  std::shared_ptr<ItemInfo> item = mItemInfo;
  std::shared_ptr<PartnerInfo> partner = mPartnerInfo;
  if (!item) return;
  auto* piece = dynamic_cast<const EquipItemInfo*>(item.get());
  TeamManager* team = TeamManager::Instance();
  UIManager* ui = UIManager::TryGetInstance();
  switch (op) {
    case ItemOpType::putOn:
    case ItemOpType::takeOff:
      // The answer is not used: the tips close even when the request is refused, as the sender
      // gives the notice itself.
      ItemMessages::Instance().SendPueOnEquipReq(partner.get(), piece, op == ItemOpType::putOn);
      break;
    case ItemOpType::use:
      if (IItemUse* use = IItemUse::current())
        use->UseBagItem(item);
      else
        engine::Log::Warning("ItemTipsWindow: no map stage to use the item on");
      break;
    case ItemOpType::damo:
      // Refused on a challenge map with a notice; the tips close in either case.
      if (team && team->nowMapType() == MapType::challenge) {
        Notice(kNoticeChallengeDaMo);
      } else if (ui) {
        ui->OpenWindowByName("EquipDaMoWindow", ParamList{item}, false);
      }
      break;
    case ItemOpType::fuwen:
      if (ui) ui->OpenWindowByName("FuWenWindow", ParamList{item}, false);
      break;
    case ItemOpType::lockOn:
    case ItemOpType::lockOff:
      // Locking and unlocking send the same request with the item's id.
      NetworkManager::Instance().SendMsgToServer(Message::EquipLockReq(item->id));
      break;
    case ItemOpType::compose: {
      // When the result has no row, the ownership check is skipped and the request goes out for
      // the server to decide.
      auto result = ConfigRow<BagItemData>(item->bagItemData().composeItemID);
      if (result && HasDrawingAlready(*result)) {
        auto shown = ItemInfo::NewItemInfo(result->id);
        Notice(kNoticeDrawingKnown, {shown ? GameUtils::EscapeMarkup(shown->name()) : ""});
        // Returns instead of breaking, so the tips stay open behind the notice.
        return;
      }
      NetworkManager::Instance().SendMsgToServer(Message::ComposeReq(item->id));
      break;
    }
    case ItemOpType::drop:
      if (ui) {
        // The callback captures nothing from this window, because the tips close straight after
        // the number window opens; the item and count arrive as arguments. Nothing is dropped
        // until that callback runs.
        NumberInputWindow::CountCallback drop = [](const std::shared_ptr<ItemInfo>& chosen,
                                                   std::int32_t count) {
          NetworkManager::Instance().SendMsgToServer(Message::ItemDropReq(chosen->id, count));
        };
        ui->OpenWindowByParamList<NumberInputWindow>(ParamList{item, drop});
      }
      break;
  }
  Close();
}

}  // namespace varnos
