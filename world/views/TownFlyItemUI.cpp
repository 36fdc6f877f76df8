/*
 * Shows the bound map row's scene name whenever the cell's data changes, and passes that row to
 * actionChooseMap on a click.
 */
#include "world/views/TownFlyItemUI.h"

#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "platform/ui/TextLabel.h"

namespace varnos {

void TownFlyItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName);
}

void TownFlyItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

void TownFlyItemUI::RefreshUI() {
  const MapData* map = nowMapData();
  // With no row bound the previous text stays.
  if (map && mLabName) mLabName->SetText(GameUtils::GetSceneName(*map));
}

void TownFlyItemUI::OnClickChoose() {
  // The row is passed on even when it is nullptr, so the receiver has to handle that.
  if (actionChooseMap) actionChooseMap(nowMapData());
}

}  // namespace varnos
