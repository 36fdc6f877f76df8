/*
 * Shows the bound item's icon, frame and count whenever the cell's data changes, and opens the
 * tips window for that item on a tap. Both paths read the item afresh from the cell's data, so no
 * copy is kept here.
 */
#include "features/items/SimpleItemUI.h"

#include <string>

#include "data/team/TipsFrom.h"
#include "features/items/ItemTipsWindow.h"
#include "platform/objects/GameObject.h"
#include "ui/window/UIManager.h"

namespace varnos {

void SimpleItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mSprCool", mSprCool);
  f("mLabCount", mLabCount);
  f("mTrFlag", mTrFlag);
}

void SimpleItemUI::OnChange() {
  const ItemInfo* item = DataAs<ItemInfo>();
  if (SpriteWidget* icon = mSprIcon.get()) {
    // An unbound cell hides icon and frame, so a reused cell does not keep showing its previous
    // item.
    icon->gameObject()->SetActive(item != nullptr);
    if (item) icon->SetSpriteName(item->icon());
  }
  if (SpriteWidget* rare = mSprRare.get()) {
    rare->gameObject()->SetActive(item != nullptr);
    if (item) rare->SetSpriteName(item->qualityIcon());
  }
  // The background is set with or without an item, which leaves an empty cell visible as a plate.
  if (SpriteWidget* cool = mSprCool.get()) cool->SetSpriteName("daojudiban2");
  if (LabelWidget* count = mLabCount.get())
    count->SetText(item ? std::to_string(item->count()) : std::string());
}

void SimpleItemUI::OnClick() {
  const ItemInfo* item = DataAs<ItemInfo>();
  UIManager* ui = UIManager::Instance();
  if (!item || !ui) return;
  // Items bound here are held by shared_ptr; one that is not has nothing to keep the tips alive.
  std::shared_ptr<ItemInfo> shared =
      std::const_pointer_cast<ItemInfo>(item->weak_from_this().lock());
  if (!shared) return;
  ui->OpenWindowByParamList<ItemTipsWindow>(MyWindow::ParamList{shared, TipsFrom::tips});
}

}  // namespace varnos
