#pragma once

#include <cstdint>
#include <memory>

#include "features/partners/PartnerSlotUI.h"
#include "platform/base/Ref.h"

namespace varnos {

class PartnerInfo;

// One formation slot of the formation window: the partner standing in it in a model preview
// with its level, or, when empty, the lock mark of a slot the formation may not hold yet.
class FormationPathUI : public PartnerSlotUI {
  ENGINE_COMPONENT(FormationPathUI, PartnerSlotUI)

 public:
  engine::Ref<engine::Transform> mTrFlag;

  // An empty slot leaves the preview as it was.
  void SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner);

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
