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

// One formation slot of the formation window: the partner standing in it in a model preview
// with its level, or, when empty, the lock mark of a slot the formation may not hold yet.
class FormationPathUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(FormationPathUI, engine::Component)

 public:
  std::function<void(std::int32_t, const std::shared_ptr<PartnerInfo>&)> actionClickPartner;

  engine::Ref<engine::Transform> mTrPartner;
  engine::Ref<PreviewCtrl> mPreviewCtrl;
  engine::Ref<engine::Transform> mTrFlag;
  engine::Ref<LabelWidget> mLabLevel;

  std::int32_t partnerPos() const { return mPartnerPos; }
  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }
  // An empty slot leaves the preview as it was.
  void SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner);
  void OnClickPartner();
  // Hands the preview back.
  void Recycle();

  void OnClick() override { OnClickPartner(); }
  void Reflect(engine::Fields& f) override;

 private:
  std::int32_t mPartnerPos = 0;
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
