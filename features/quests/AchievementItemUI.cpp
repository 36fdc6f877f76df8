/*
 * Draws one achievement cell from the record bound to it and reports clicks to the owner. A change
 * of the bound item runs RefreshUI, which asks funIsSelect whether the record is selected. A click
 * only passes the record to actionChooseInfo; the cell redraws nothing by itself.
 */
#include "features/quests/AchievementItemUI.h"

#include "core/Utils.h"
#include "features/items/ItemWindowUtils.h"
#include "features/quests/AchievementInfo.h"
#include "features/quests/ProgressionUi.h"

namespace varnos {

void AchievementItemUI::Reflect(engine::Fields& f) {
  BetterScrollObject::Reflect(f);
  f("mLabName", mLabName)("mTrFlag", mTrFlag)("mTrSelect", mTrSelect)("mSprBk", mSprBk);
}

void AchievementItemUI::ReflectMethods(engine::Methods& m) {
  BetterScrollObject::ReflectMethods(m);
  m("OnClickChoose", [this] { OnClickChoose(); });
}

void AchievementItemUI::RefreshUI() {
  const AchievementInfo* record = info();
  if (!record) return;
  ItemWindowUtils::SetText(mLabName.get(), record->name());
  Utils::SetActive(mTrSelect.get(), funIsSelect && funIsSelect(record));
  const bool finished = record->hasFinish();
  // Setting hasAward hides this mark, while the finished background and text colour stay.
  Utils::SetActive(mTrFlag.get(), finished && !record->hasAward);
  ItemWindowUtils::SetSprite(mSprBk.get(), finished ? "zhizhang_5" : "zhizhang_5_1");
  ProgressionUi::SetLook(
      mLabName.get(), finished ? ProgressionUi::Rgb(172, 64, 16) : ProgressionUi::Rgb(90, 52, 7));
}

void AchievementItemUI::OnClickChoose() {
  if (actionChooseInfo && info()) actionChooseInfo(info());
}

}  // namespace varnos
