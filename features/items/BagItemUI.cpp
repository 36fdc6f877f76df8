/*
 * Draws an item cell from the bound item and hands clicks to the owner as a shared pointer. Both
 * the filled and the empty path of RefreshUI end in RefreshSelect, so the owner can correct its
 * selection mark on either.
 */
#include "features/items/BagItemUI.h"

#include "data/team/EquipItemInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"

namespace varnos {

void BagItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprBk", mSprBk);
  f("mTrItem", mTrItem);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mTrLock", mTrLock);
  f("mSprCool", mSprCool);
}

// The cell holds a plain const pointer; locking the item's own weak pointer turns it into shared
// ownership. The result is null when no shared_ptr owns the item.
std::shared_ptr<ItemInfo> BagItemUI::nowItemInfo() const {
  const ItemInfo* item = DataAs<ItemInfo>();
  return item ? std::const_pointer_cast<ItemInfo>(item->weak_from_this().lock()) : nullptr;
}

void BagItemUI::RefreshUI() {
  const ItemInfo* item = DataAs<ItemInfo>();
  if (!item) {
    ItemWindowUtils::SetSprite(mSprBk.get(), "baoguo_5");
    ItemWindowUtils::Show(mTrItem.get(), false);
    RefreshSelect();
    return;
  }
  ItemWindowUtils::Show(mTrItem.get(), true);
  ItemWindowUtils::SetSprite(mSprBk.get(), "barbk");
  ItemWindowUtils::SetSprite(mSprIcon.get(), item->icon());
  ItemWindowUtils::SetSprite(mSprRare.get(), item->qualityIcon());
  if (const auto* piece = dynamic_cast<const EquipItemInfo*>(item)) {
    ItemWindowUtils::Show(mTrLock.get(), piece->hasLock);
    ItemWindowUtils::SetSprite(mSprCool.get(), piece->isBreakdown() ? "posun" : "daojudiban2");
  } else {
    ItemWindowUtils::Show(mTrLock.get(), false);
    ItemWindowUtils::SetSprite(mSprCool.get(), "daojudiban2");
  }
  RefreshSelect();
}

// Can be called alone to update the mark without redrawing the cell.
void BagItemUI::RefreshSelect() {
  if (actionRefresh) actionRefresh(this);
}

void BagItemUI::OnClickItem() {
  if (auto item = nowItemInfo(); item && actionClickItem) actionClickItem(item);
}

}  // namespace varnos
