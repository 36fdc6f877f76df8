/*
 * Draws one item cell and turns pointer events into either a use of the item or a drag.
 * SetQuickInfo stores slot and item and redraws; a click goes to the current IItemUse. The first
 * OnDrag call starts a drag if OnDragStart allows it, later ones move the ItemIconDrop, and the
 * release in OnPress ends it. mDragging, mTouchID and mDragDrop describe that one drag and are set
 * and reset together.
 */
#include "features/items/QuickItemUI.h"

#include <string>

#include "data/team/IGameNotice.h"
#include "data/team/IMapItemCounts.h"
#include "data/team/ISoundPlayer.h"
#include "features/items/IItemUse.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/PointerInput.h"

namespace varnos {

void QuickItemUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabNum", mLabNum);
  f("mLabCostMp", mLabCostMp);
}

void QuickItemUI::SetQuickInfo(std::int32_t slot, std::shared_ptr<ItemInfo> item) {
  nowPos = slot;
  nowInfo = std::move(item);
  RefreshUI();
}

void QuickItemUI::RefreshUI() {
  // An item whose count fell to 0 is drawn like no item, with "--" and the "item0" frame. A single
  // item shows no number, five show "5".
  const bool has = nowInfo && nowInfo->count() > 0;
  if (SpriteWidget* icon = mSprIcon.get()) {
    icon->gameObject()->SetActive(has);
    if (has) icon->SetSpriteName(nowInfo->icon());
  }
  if (SpriteWidget* rare = mSprRare.get())
    rare->SetSpriteName("pingzhi_" + (has ? nowInfo->qualityIcon() : std::string("item0")));
  if (LabelWidget* num = mLabNum.get()) {
    if (!has)
      num->SetText("--");
    else
      num->SetText(nowInfo->count() > 1 ? std::to_string(nowInfo->count()) : std::string());
  }
  RefreshCostMp();
}

void QuickItemUI::RefreshCostMp() {
  LabelWidget* cost = mLabCostMp.get();
  if (!cost) return;
  cost->gameObject()->SetActive(HasItem());
  if (HasItem()) cost->SetText(std::to_string(nowInfo->realCostMp()));
}

void QuickItemUI::OnClick() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (!nowInfo || nowInfo->count() <= 0) return;
  // A limit of 0 or less means no limit. With a limit of 3, the third use passes since 2 were
  // counted, and the fourth gets the notice.
  if (nowInfo->mapUseLimit() > 0 &&
      IMapItemCounts::Count(nowInfo->configId()) >= nowInfo->mapUseLimit()) {
    if (IGameNotice* notice = IGameNotice::current()) notice->ShowNotcie(kNoticeMapUseLimit, {});
    return;
  }
  if (IItemUse* use = IItemUse::current())
    use->UseItem(nowInfo);
  else
    engine::Log::Warning("QuickItemUI: no map stage to use the item on");
}

void QuickItemUI::OnPress(bool pressed) {
  if (!pressed && mDragging) OnDragEnd();
}

void QuickItemUI::OnDrag(const engine::Vector2& delta) {
  if (!mDragging) OnDragStart();
  // OnDragStart may have refused, hence the second test of mDragging. Moves of another finger
  // carry a different touch id and are ignored.
  if (!mDragging || !enabled() || engine::PointerInput::currentTouchID() != mTouchID) return;
  if (mDragDrop) mDragDrop->OnDragDropMove(delta);
}

void QuickItemUI::OnDragStart() {
  if (!enabled() || mTouchID != kNoTouch || mDragging || !HasItem()) return;
  // A cell that was given no test refuses drags, just as one whose page is shut.
  if (!openSelectPanel || !openSelectPanel()) return;
  mDragging = true;
  mTouchID = engine::PointerInput::currentTouchID();
  // A drag is no tap: the release must not use the item.
  if (engine::PointerTouch* touch = engine::PointerInput::currentTouch())
    touch->clickNotification = engine::ClickNotification::None;
  mDragDrop = std::make_unique<ItemIconDrop>(*this);
  SpriteWidget* icon = mSprIcon.get();
  mDragDrop->OnDragDropStart(icon ? icon->transform()->position() : transform()->position());
}

void QuickItemUI::OnDragEnd() {
  mDragging = false;
  mTouchID = kNoTouch;
  engine::PointerTouch* touch = engine::PointerInput::currentTouch();
  // The fields are reset and the drop is moved to a local before the release runs, so anything the
  // release sets off finds this cell without a drag. The local then destroys the drop on return.
  std::unique_ptr<ItemIconDrop> drop = std::move(mDragDrop);
  if (drop) drop->OnDragDropRelease(touch ? touch->current.get() : nullptr);
}

}  // namespace varnos
