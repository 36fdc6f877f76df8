/*
 * Draws a cell from its HandbookInfo and reports to its owner through two callbacks, either of
 * which may be unset. The cell does not know whether it is the chosen one: it offers itself
 * through actionSelect, and the owner decides.
 */
#include "features/quests/HandBookItemUI.h"

#include <string>

#include "core/Utils.h"
#include "data/HandbookInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void HandBookItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon)("mSprRare", mSprRare)("mTrLock", mTrLock);
}

void HandBookItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickHandBook", [this] { OnClickHandBook(); });
}

void HandBookItemUI::OnChange() {
  const HandbookInfo* info = entry();
  if (!info) return;
  if (!info->isOpen) {
    ItemWindowUtils::Show(mSprIcon.get(), false);
    Utils::SetActive(mTrLock.get(), true);
    return;
  }
  ItemWindowUtils::Show(mSprIcon.get(), true);
  ItemWindowUtils::SetSprite(mSprIcon.get(), info->modelInfo().icon());
  Utils::SetActive(mTrLock.get(), false);
  // The frame sprite is named after the quality, so quality 3 shows "item3".
  ItemWindowUtils::SetSprite(mSprRare.get(), "item" + std::to_string(info->modelInfo().quality()));
  if (actionSelect) actionSelect(this);
}

void HandBookItemUI::RefreshSelect() {
  // Lets the owner place its selection marker again without redrawing the cell; an empty cell
  // stays silent.
  if (entry() && actionSelect) actionSelect(this);
}

void HandBookItemUI::OnClickHandBook() {
  ItemWindowUtils::PlaySound("click");
  if (actionClickHandbookInfo) actionClickHandbookInfo(entry());
}

}  // namespace varnos
