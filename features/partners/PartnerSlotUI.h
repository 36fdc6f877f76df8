#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "render/preview/PreviewCtrl.h"
#include "ui/widgets/LabelWidget.h"

namespace varnos {

class PartnerInfo;

// A slot that holds one partner: its model preview and level, a click that names the slot and
// the partner, and the preview handed back on Recycle. What an empty slot shows is the cell's.
class PartnerSlotUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(PartnerSlotUI, engine::Component)

 public:
  std::function<void(std::int32_t, const std::shared_ptr<PartnerInfo>&)> actionClickPartner;

  engine::Ref<engine::Transform> mTrPartner;
  engine::Ref<PreviewCtrl> mPreviewCtrl;
  engine::Ref<LabelWidget> mLabLevel;

  std::int32_t partnerPos() const { return mPartnerPos; }
  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }
  void OnClickPartner();
  // Hands the preview back.
  void Recycle();

  void OnClick() override { OnClickPartner(); }
  void Reflect(engine::Fields& f) override;

 protected:
  // Takes the slot and its partner; the partner, null for an empty slot.
  const PartnerInfo* Hold(std::int32_t slot, std::shared_ptr<PartnerInfo> partner);
  // The partner's model in the preview and its level.
  void ShowPartner(const PartnerInfo& p);

 private:
  std::int32_t mPartnerPos = 0;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
