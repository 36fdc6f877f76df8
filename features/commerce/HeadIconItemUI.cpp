/*
 * Shows the icon of the row its list cell is bound to and passes refreshes and clicks to callbacks
 * the owner sets; without a row or a callback nothing is reported.
 */
#include "features/commerce/HeadIconItemUI.h"

#include "data/tables/CommerceRows.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

void HeadIconItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
}

void HeadIconItemUI::RefreshUI() {
  const HeadIconData* row = nowHeadIcon();
  if (!row) return;
  ItemWindowUtils::SetSprite(mSprIcon.get(), row->icon);
  if (actionRefresh) actionRefresh(this);
}

void HeadIconItemUI::OnClickChoose() {
  if (const HeadIconData* row = nowHeadIcon(); row && actionChoose) actionChoose(row);
}

}  // namespace varnos
