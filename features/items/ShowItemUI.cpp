/*
 * Draws one slot in one of three states, item, add sign or lock, with the tab and position given
 * to SetItem deciding whether it counts as in use.
 */
#include "features/items/ShowItemUI.h"

#include "features/items/ItemWindowUtils.h"

namespace varnos {

void ShowItemUI::Reflect(engine::Fields& f) {
  engine::Component::Reflect(f);
  f("mTr", mTr);
  f("mSprAdd", mSprAdd);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mSprLock", mSprLock);
}

void ShowItemUI::SetItem(std::int32_t position, std::shared_ptr<ItemInfo> item, EquipOpType tab) {
  mItemPos = position;
  mItemInfo = std::move(item);
  if (tab == EquipOpType::ronghe)
    ShowItem(true);
  else if (tab == EquipOpType::damo)
    ShowItem(position == 0);
}

void ShowItemUI::ShowItem(bool inUse) {
  // A locked slot draws no icon even while it holds an item, though OnClickBtn still reports that
  // item.
  const bool has = inUse && mItemInfo;
  ItemWindowUtils::Show(mSprAdd.get(), inUse && !mItemInfo);
  ItemWindowUtils::Show(mSprLock.get(), !inUse);
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(), has ? mItemInfo.get() : nullptr);
}

void ShowItemUI::OnClickBtn() {
  ItemWindowUtils::PlaySound("click");
  if (actionClickItem) actionClickItem(mItemPos, mItemInfo);
}

}  // namespace varnos
