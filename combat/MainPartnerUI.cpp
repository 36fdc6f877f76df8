/*
 * Draws one partner's cell from the PartnerInfo it holds and passes taps on to a callback.
 * SetPartner stores the partner, sets the sprites that depend on its identity and quality, then
 * calls RefreshUI for the values that change in play. RefreshUI can therefore be called alone as
 * often as needed, while a new partner has to go through SetPartner.
 */
#include "combat/MainPartnerUI.h"

#include <string>

#include "data/team/GameUtils.h"
#include "data/team/ISoundPlayer.h"
#include "data/team/PartnerInfo.h"
#include "platform/objects/Fields.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/ProgressBar.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

namespace {
// The casts keep the division from truncating: 50 of 200 gives 0.25, not 0. A maximum of zero or
// less gives an empty bar.
float Fraction(std::int32_t value, std::int32_t max) {
  return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
}
}  // namespace

void MainPartnerUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mbIsMaster", mbIsMaster);
  f("mTrPartner", mTrPartner);
  f("mTrDie", mTrDie);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mSliHp", mSliHp);
  f("mSliMp", mSliMp);
  f("mLabLevel", mLabLevel);
  f("mSprUp", mSprUp);
  f("mSprDown", mSprDown);
}

void MainPartnerUI::ReflectMethods(engine::Methods& m) {
  Component::ReflectMethods(m);
  m("OnClickPartner", [this] { OnClickPartner(); });
}

// Sprite names end in the quality number, so quality 3 picks "item3" (or "master3" when mbIsMaster
// is set), "partner_up3" and "partner_down3".
void MainPartnerUI::SetPartner(std::shared_ptr<PartnerInfo> info) {
  mPartnerInfo = std::move(info);
  gameObject()->SetActive(mPartnerInfo != nullptr);
  if (!mPartnerInfo) return;
  if (SpriteWidget* icon = mSprIcon.get()) icon->SetSpriteName(mPartnerInfo->icon());
  const std::string q = std::to_string(mPartnerInfo->quality());
  if (SpriteWidget* rare = mSprRare.get())
    rare->SetSpriteName((mbIsMaster ? "master" : "item") + q);
  if (SpriteWidget* up = mSprUp.get()) up->SetSpriteName("partner_up" + q);
  if (SpriteWidget* down = mSprDown.get()) down->SetSpriteName("partner_down" + q);
  RefreshUI();
}

void MainPartnerUI::RefreshUI() {
  const PartnerInfo* p = mPartnerInfo.get();
  if (!p) return;
  if (LabelWidget* label = mLabLevel.get()) label->SetText(std::to_string(p->level()));
  if (engine::ProgressBar* bar = mSliHp.get()) bar->SetValue(Fraction(p->hp(), p->maxHp()));
  if (engine::ProgressBar* bar = mSliMp.get()) bar->SetValue(Fraction(p->mp(), p->maxMp()));
  const bool down = p->isDie();
  // Without a bound mTrPartner the whole cell is greyed. The flag is passed both ways, so a
  // revived partner gets its colour back.
  GameUtils::SetGrey(mTrPartner.get() ? mTrPartner.get() : gameObject()->transform(), down);
  if (engine::Transform* mark = mTrDie.get()) mark->gameObject()->SetActive(down);
}

void MainPartnerUI::OnClickPartner() {
  if (ISoundPlayer* sound = ISoundPlayer::current()) sound->PlaySound("click", false);
  if (actionClickPartner) actionClickPartner(mPartnerInfo);
}

}  // namespace varnos
