/*
 * Draws one bag cell from its bound line and passes clicks and presses to the window through
 * callbacks. RefreshUI redraws the whole cell on each change, and input on a cell without a line
 * reports nothing.
 */
#include "features/items/BagItemInfoUI.h"

#include "core/Utils.h"
#include "data/team/EquipItemInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"

namespace varnos {

namespace {
constexpr const char* kPlate = "daojudiban2";
constexpr const char* kBroken = "posun";
}  // namespace

void BagItemInfoUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("isBag", isBag);
  f("mSprRare", mSprRare);
  f("mSprIcon", mSprIcon);
  f("mSprCool", mSprCool);
  f("mLabNum", mLabNum);
  f("mTrLockFlag", mTrLockFlag);
}

void BagItemInfoUI::OnClickItem() {
  ItemWindowUtils::PlaySound("click");
  // The reported count includes the pending change: preCount 5 with addCount -2 gives 3.
  if (const BagItemInfo* shown = line(); shown && actionClickItemInfo)
    actionClickItemInfo(shown, shown->count());
}

void BagItemInfoUI::OnPressItem(bool pressed) {
  if (const BagItemInfo* shown = line(); shown && actionPressItemInfo)
    actionPressItemInfo(shown, pressed);
}

void BagItemInfoUI::RefreshUI() {
  const BagItemInfo* shown = line();
  const ItemInfo* item = shown ? shown->item.get() : nullptr;
  // Without an item each part is hidden or blanked, so nothing of an earlier item remains.
  if (!item) {
    ItemWindowUtils::Show(mSprIcon.get(), false);
    ItemWindowUtils::Show(mSprRare.get(), false);
    ItemWindowUtils::Show(mTrLockFlag.get(), false);
    ItemWindowUtils::Show(mSprCool.get(), false);
    ItemWindowUtils::SetText(mLabNum.get(), "");
    return;
  }
  ItemWindowUtils::Show(mSprIcon.get(), true);
  ItemWindowUtils::SetSprite(mSprIcon.get(), item->icon());
  ItemWindowUtils::SetSprite(mSprRare.get(), item->qualityIcon());
  // The frame appears from quality 2 upwards.
  ItemWindowUtils::Show(mSprRare.get(), item->quality() > 1);
  const std::int32_t count = shown->count();
  // A count of 1 or less leaves the label blank.
  ItemWindowUtils::SetText(mLabNum.get(), count > 1 ? Utils::GetCountStr(count) : "");
  ItemWindowUtils::Show(mTrLockFlag.get(), item->hasLock);
  SpriteWidget* cool = mSprCool.get();
  const auto* piece = dynamic_cast<const EquipItemInfo*>(item);
  if (!piece) {
    ItemWindowUtils::SetSprite(cool, kPlate);
    ItemWindowUtils::Show(cool, !isBag);
  } else if (isBag) {
    // The template's sprite marks a broken piece.
    ItemWindowUtils::Show(cool, piece->isBreakdown());
  } else {
    // The sprite is set in both cases, so a cell that last showed a broken piece gets its plate
    // back.
    ItemWindowUtils::SetSprite(cool, piece->isBreakdown() ? kBroken : kPlate);
    ItemWindowUtils::Show(cool, true);
  }
}

}  // namespace varnos
