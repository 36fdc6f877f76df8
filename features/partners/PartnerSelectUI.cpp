/*
 * Draws one partner as a selectable cell and passes that same partner to actionSelectPartner on a
 * tap.
 */
#include "features/partners/PartnerSelectUI.h"

#include <string>

#include "data/team/PartnerInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void PartnerSelectUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mSprIcon", mSprIcon);
  f("mSprRare", mSprRare);
  f("mLabName", mLabName);
  f("mLabLevel", mLabLevel);
}

void PartnerSelectUI::SetPartner(std::shared_ptr<PartnerInfo> partner) {
  mPartnerInfo = std::move(partner);
  const PartnerInfo* p = mPartnerInfo.get();
  // A null partner is stored but draws nothing, so the widgets keep their former content;
  // PartnerSelectWindow hides surplus cells instead of passing null to them.
  if (!p) return;
  ItemWindowUtils::SetSprite(mSprIcon.get(), p->icon());
  ItemWindowUtils::SetSprite(mSprRare.get(), p->qualityIcon());
  ItemWindowUtils::SetName(mLabName.get(), p->name(), engine::Color::white());
  ItemWindowUtils::SetText(mLabLevel.get(), std::to_string(p->level()));
}

void PartnerSelectUI::OnClickSelect() {
  if (actionSelectPartner) actionSelectPartner(mPartnerInfo);
}

}  // namespace varnos
