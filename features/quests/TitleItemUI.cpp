/*
 * Draws a title's name when the cell's data changes and hands a tapped title to the callback.
 */
#include "features/quests/TitleItemUI.h"

#include "data/team/TitleInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void TitleItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName);
}

void TitleItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

void TitleItemUI::RefreshUI() {
  if (const TitleInfo* t = title())
    ItemWindowUtils::SetName(mLabName.get(), t->name(), t->qualityColor());
}

void TitleItemUI::OnClickChoose() {
  // An empty std::function throws when called, and a cell without data has no title to pass.
  if (actionChooseTitle && title()) actionChooseTitle(title());
}

}  // namespace varnos
