/*
 * Switches one slot between a partner and the empty mark, leaving the partner's drawing to the
 * base class.
 */
#include "features/partners/MercenaryPartnerUI.h"

#include "data/team/PartnerInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void MercenaryPartnerUI::Reflect(engine::Fields& f) {
  PartnerSlotUI::Reflect(f);
  f("mSprFlag", mSprFlag);
}

void MercenaryPartnerUI::SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner) {
  // The argument is moved from here, so the code below reads only the returned pointer.
  const PartnerInfo* p = Hold(slot, std::move(partner));
  ItemWindowUtils::Show(mTrPartner.get(), p != nullptr);
  ItemWindowUtils::Show(mLabLevel.get(), p != nullptr);
  ItemWindowUtils::Show(mSprFlag.get(), p == nullptr);
  if (p) ShowPartner(*p);
}

}  // namespace varnos
