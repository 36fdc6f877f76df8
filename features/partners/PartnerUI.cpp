/*
 * Keeps one partner and draws it, or an empty state, on every RefreshUI, which can be called again
 * after the partner's data changes without setting it anew.
 */
#include "features/partners/PartnerUI.h"

#include <string>

#include "data/team/PartnerInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void PartnerUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mLabLevel", mLabLevel);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
}

void PartnerUI::SetPartner(std::shared_ptr<PartnerInfo> partner) {
  mPartnerInfo = std::move(partner);
  RefreshUI();
}

void PartnerUI::RefreshUI() {
  const PartnerInfo* p = mPartnerInfo.get();
  ItemWindowUtils::SetText(mLabLevel.get(), p ? "Lv." + std::to_string(p->level()) : "");
  ItemWindowUtils::SetSprite(mSprIcon.get(), p ? p->icon() : "");
  // An empty cell still gets a frame, "master1", while its level and icon are blanked.
  ItemWindowUtils::SetSprite(mSprRare.get(), p ? p->masterRareIcon() : "master1");
}

void PartnerUI::OnClickPartner() {
  ItemWindowUtils::PlaySound("click");
  if (mPartnerInfo && actionChoosePartner) actionChoosePartner(mPartnerInfo);
}

}  // namespace varnos
