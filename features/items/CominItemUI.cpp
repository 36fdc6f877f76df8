#include "features/items/CominItemUI.h"

#include "features/items/ItemWindowUtils.h"

namespace varnos {

void CominItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
}

void CominItemUI::OnChange() {
  // The made item is built on first use, which changes nothing the recipe reports.
  auto* recipe = const_cast<CombinInfo*>(nowCombinInfo());
  ItemWindowUtils::SetIcon(mSprIcon.get(), mSprRare.get(),
                           recipe ? recipe->itemInfo().get() : nullptr);
  if (recipe && actionFun) actionFun(this);
}

void CominItemUI::OnClickComin() {
  if (const CombinInfo* recipe = nowCombinInfo(); recipe && actionClickCombin)
    actionClickCombin(recipe);
}

}  // namespace varnos
