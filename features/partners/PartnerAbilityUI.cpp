/*
 * Shows a cell as learned or locked, depending on whether it holds an ability, and passes clicks
 * on to a callback.
 */
#include "features/partners/PartnerAbilityUI.h"

#include <string>

#include "data/team/AbilityInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void PartnerAbilityUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mTrAbility", mTrAbility);
  f("mTrLock", mTrLock);
  f("mLabLevel", mLabLevel);
  f("mSprIcon", mSprIcon);
}

void PartnerAbilityUI::SetAbility(std::shared_ptr<AbilityInfo> ability) {
  mAbilityInfo = std::move(ability);
  const AbilityInfo* a = mAbilityInfo.get();
  ItemWindowUtils::Show(mTrAbility.get(), a != nullptr);
  ItemWindowUtils::Show(mTrLock.get(), a == nullptr);
  // Emptied for a locked cell, so a reused one keeps no old level.
  ItemWindowUtils::SetText(mLabLevel.get(), a ? "Lv." + std::to_string(a->level()) : "");
  if (a) ItemWindowUtils::SetSprite(mSprIcon.get(), a->icon());
}

void PartnerAbilityUI::OnClickAbility() {
  // The callback is optional; calling an empty std::function would throw.
  if (actionChooseAbility) actionChooseAbility(mAbilityInfo);
}

}  // namespace varnos
