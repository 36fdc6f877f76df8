/*
 * Gives slot cells a shared base: Hold records the slot and partner, ShowPartner draws them, and a
 * click reports both to actionClickPartner.
 */
#include "features/partners/PartnerSlotUI.h"

#include <string>

#include "data/team/PartnerInfo.h"
#include "features/items/ItemWindowUtils.h"

namespace varnos {

void PartnerSlotUI::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("mTrPartner", mTrPartner)("mPreviewCtrl", mPreviewCtrl)("mLabLevel", mLabLevel);
}

const PartnerInfo* PartnerSlotUI::Hold(std::int32_t slot, std::shared_ptr<PartnerInfo> partner) {
  mPartnerPos = slot;
  // The returned pointer is borrowed from mPartnerInfo, so it must not be kept past the next Hold.
  mPartnerInfo = std::move(partner);
  return mPartnerInfo.get();
}

void PartnerSlotUI::ShowPartner(const PartnerInfo& p) {
  if (PreviewCtrl* preview = mPreviewCtrl.get())
    preview->PreviewActor(p, PreviewType::ui, 1.0f, p.GetWeaponPath());
  ItemWindowUtils::SetText(mLabLevel.get(), "Lv." + std::to_string(p.level()));
}

void PartnerSlotUI::OnClickPartner() {
  ItemWindowUtils::PlaySound("click");
  // An empty slot reports its click too, with a null partner, so the receiver has to handle null.
  if (actionClickPartner) actionClickPartner(mPartnerPos, mPartnerInfo);
}

void PartnerSlotUI::Recycle() {
  if (PreviewCtrl* preview = mPreviewCtrl.get()) preview->Recycle();
}

}  // namespace varnos
