/*
 * Draws a kind cell and its selected look. A data change runs RefreshUI, which sets the name and
 * then calls RefreshSelect. The cell stores no selected flag: it asks funIsSelect each time and,
 * when selected, reports itself through actionSelect so its owner can react to its position.
 */
#include "features/quests/AchievementTypeUI.h"

#include "features/items/ItemWindowUtils.h"
#include "features/quests/AchievementTypeInfo.h"
#include "features/quests/ProgressionUi.h"

namespace varnos {

void AchievementTypeUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mSprBk", mSprBk)("mLabName", mLabName);
}

void AchievementTypeUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

void AchievementTypeUI::RefreshUI() {
  const AchievementTypeInfo* info = kind();
  if (!info) return;
  ItemWindowUtils::SetText(mLabName.get(), info->name());
  RefreshSelect();
}

void AchievementTypeUI::RefreshSelect() {
  // Without funIsSelect the cell draws as unselected. The kind is not tested here, so the
  // predicate has to accept null.
  const bool selected = funIsSelect && funIsSelect(kind());
  if (!selected) {
    ItemWindowUtils::SetSprite(mSprBk.get(), "yeqian6");
    ProgressionUi::SetLook(mLabName.get(), ProgressionUi::Rgb(96, 70, 70));
    return;
  }
  ItemWindowUtils::SetSprite(mSprBk.get(), "yeqian5");
  const engine::Color outline = ProgressionUi::Rgb(99, 64, 6);
  ProgressionUi::SetLook(mLabName.get(), ProgressionUi::Rgb(254, 255, 195), &outline);
  if (actionSelect) actionSelect(this);
}

void AchievementTypeUI::OnClickChoose() {
  if (actionChooseAchievementType && kind()) actionChooseAchievementType(kind());
}

}  // namespace varnos
