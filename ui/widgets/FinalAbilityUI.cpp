/*
 * Stores the ability even when it is null, but then leaves the icon's previous sprite in place; a
 * click passes the stored pointer, null included, to the handler.
 */
#include "ui/widgets/FinalAbilityUI.h"

namespace varnos {

void FinalAbilityUI::SetAbility(const std::shared_ptr<AbilityInfo>& info) {
  mAbilityInfo = info;
  if (SpriteWidget* icon = mSprIcon.get(); icon && info)
    icon->AtlasSprite::SetSpriteName(info->abilityData().icon);
}

void FinalAbilityUI::OnClickAbility() {
  if (actionClickAbility) actionClickAbility(mAbilityInfo);
}

void FinalAbilityUI::Reflect(engine::Fields& f) { f("mSprIcon", mSprIcon); }

void FinalAbilityUI::ReflectMethods(engine::Methods& m) {
  m.Method("OnClickAbility", [this] { OnClickAbility(); });
}

}  // namespace varnos
