/*
 * Draws a partner, or an empty plate when there is none, and passes taps on to its owner.
 * SetPartnerInfo stores the partner and redraws the whole cell, while RefreshSelect can be called
 * alone when just the selection changes. The cell keeps no selection state: it asks the isSelect
 * callback each time.
 */
#include "features/partners/FormationPartnerUI.h"

#include <string>

#include "data/team/PartnerInfo.h"
#include "features/items/ItemWindowUtils.h"
#include "platform/objects/GameObject.h"

namespace varnos {

namespace {
constexpr std::int32_t kCombatValueText = 100;
constexpr std::int32_t kHpText = 21602;
constexpr std::int32_t kMpText = 21604;
}  // namespace

void FormationPartnerUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mSprBk", mSprBk);
  f("mTrPartner", mTrPartner);
  f("mLabName", mLabName);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabLevel", mLabLevel);
  f("mLabCombatValue", mLabCombatValue);
  f("mLabHp", mLabHp);
  f("mLabMp", mLabMp);
  f("mTrFlag", mTrFlag);
}

void FormationPartnerUI::SetPartnerInfo(std::shared_ptr<PartnerInfo> partner) {
  // The cell shares ownership of the partner, so the raw pointer used in RefreshUI stays valid
  // while it draws.
  mPartnerInfo = std::move(partner);
  RefreshUI();
}

void FormationPartnerUI::RefreshUI() {
  const PartnerInfo* p = mPartnerInfo.get();
  if (!p) {
    ItemWindowUtils::Show(mTrPartner.get(), false);
    ItemWindowUtils::SetSprite(mSprBk.get(), "guyong4");
    return;
  }
  // Turns the content back on, since an earlier refresh without a partner may have hidden it.
  ItemWindowUtils::Show(mTrPartner.get(), true);
  ItemWindowUtils::SetSprite(mSprBk.get(), "guyong15");
  ItemWindowUtils::SetName(mLabName.get(), p->name(), p->qualityColor());
  ItemWindowUtils::SetSprite(mSprIcon.get(), p->icon());
  ItemWindowUtils::SetSprite(mSprRare.get(), p->qualityIcon());
  ItemWindowUtils::SetText(mLabLevel.get(), "Lv." + std::to_string(p->level()));
  ItemWindowUtils::SetText(mLabCombatValue.get(),
                           ItemWindowUtils::Text(kCombatValueText, {p->GetCombatValue()}));
  ItemWindowUtils::SetText(mLabHp.get(),
                           ItemWindowUtils::Text(kHpText) + ": " + std::to_string(p->hp()));
  ItemWindowUtils::SetText(mLabMp.get(),
                           ItemWindowUtils::Text(kMpText) + ": " + std::to_string(p->mp()));
  RefreshSelect();
}

void FormationPartnerUI::RefreshSelect() {
  // Without an isSelect callback the cell counts as not selected.
  const bool selected = isSelect && isSelect(mPartnerInfo.get());
  ItemWindowUtils::Show(mTrFlag.get(), selected);
  engine::Transform* t = transform();
  engine::Vector3 p = t->localPosition();
  // The height is set outright and not added to, so repeated refreshes do not raise the cell
  // further; x and z keep the place the list gave it.
  p.y = selected ? kRaise : 0;
  t->SetLocalPosition(p);
}

void FormationPartnerUI::OnClickPartner() {
  // An empty plate reports too, so the receiver has to expect a null partner.
  if (actionClickPartner) actionClickPartner(mPartnerInfo);
}

}  // namespace varnos
