#include "features/partners/FormationPathUI.h"

#include <string>

#include "data/team/PartnerInfo.h"
#include "data/team/TeamManager.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void FormationPathUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mTrPartner", mTrPartner);
  f("mPreviewCtrl", mPreviewCtrl);
  f("mTrFlag", mTrFlag);
  f("mLabLevel", mLabLevel);
}

void FormationPathUI::SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner) {
  mPartnerPos = slot;
  mPartnerInfo = std::move(partner);
  const PartnerInfo* p = mPartnerInfo.get();
  if (!p) {
    ItemWindowUtils::Show(mTrPartner.get(), false);
    const TeamManager* team = TeamManager::Instance();
    ItemWindowUtils::Show(mTrFlag.get(), team && slot >= team->formation_count());
    return;
  }
  ItemWindowUtils::Show(mTrPartner.get(), true);
  ItemWindowUtils::Show(mTrFlag.get(), false);
  if (PreviewCtrl* preview = mPreviewCtrl.get())
    preview->PreviewActor(*p, PreviewType::ui, 1.0f, p->GetWeaponPath());
  ItemWindowUtils::SetText(mLabLevel.get(), "Lv." + std::to_string(p->level()));
}

void FormationPathUI::OnClickPartner() {
  ItemWindowUtils::PlaySound("click");
  if (actionClickPartner) actionClickPartner(mPartnerPos, mPartnerInfo);
}

void FormationPathUI::Recycle() {
  if (PreviewCtrl* preview = mPreviewCtrl.get()) preview->Recycle();
}

}  // namespace varnos
