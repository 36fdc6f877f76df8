/*
 * Shows a formation slot's partner, or, for an empty slot, a flag that depends on the team's
 * formation count.
 */
#include "features/partners/FormationPathUI.h"

#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void FormationPathUI::Reflect(engine::Fields& f) {
  PartnerSlotUI::Reflect(f);
  f("mTrFlag", mTrFlag);
}

void FormationPathUI::SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner) {
  const PartnerInfo* p = Hold(slot, std::move(partner));
  ItemWindowUtils::Show(mTrPartner.get(), p != nullptr);
  if (!p) {
    const TeamManager* team = TeamManager::Instance();
    // Slots count from 0: with a formation_count of 3, an empty slot 2 shows no flag and an empty
    // slot 3 does.
    ItemWindowUtils::Show(mTrFlag.get(), team && slot >= team->formation_count());
    return;
  }
  ItemWindowUtils::Show(mTrFlag.get(), false);
  ShowPartner(*p);
}

}  // namespace varnos
