/*
 * Turns the bound town row into a rank type and uses that one value both to ask whether the tab is
 * selected and to report a click.
 */
#include "features/quests/EndlessRankItemUI.h"

#include "data/tables/MapRows.h"
#include "data/team/GameUtils.h"
#include "features/items/ItemWindowUtils.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

void EndlessRankItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprBk", mSprBk);
  f("mLabName", mLabName);
}

// Offsets endless_start by the town number, so town 3 gives endless_start + 3. The enumerators
// have to stay consecutive in town order for this cast to hold.
ServerRankType EndlessRankItemUI::TypeOf(const MapData& town) {
  return static_cast<ServerRankType>(static_cast<int>(ServerRankType::endless_start) + town.Number);
}

void EndlessRankItemUI::RefreshUI() {
  const MapData* town = DataAs<MapData>();
  if (!town) return;
  ItemWindowUtils::SetText(mLabName.get(), GameUtils::GetSceneName(*town));
  // Without a funIsSelect callback the tab is drawn as unselected.
  const bool selected = funIsSelect && funIsSelect(TypeOf(*town));
  ItemWindowUtils::SetSprite(mSprBk.get(), selected ? "WJKJ_yeqian2" : "WJKJ_yeqian1");
}

void EndlessRankItemUI::OnClickChoose() {
  const MapData* town = DataAs<MapData>();
  if (town && actionChooseMap) actionChooseMap(TypeOf(*town));
}

}  // namespace varnos
