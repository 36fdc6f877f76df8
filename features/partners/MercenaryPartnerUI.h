#pragma once

#include <cstdint>
#include <memory>

#include "features/partners/PartnerSlotUI.h"
#include "platform/base/Ref.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class PartnerInfo;

// One slot of a mercenary contract: the partner sent in it in a model preview with its level,
// or the add mark of an empty slot (the template's sprite).
class MercenaryPartnerUI : public PartnerSlotUI {
  ENGINE_COMPONENT(MercenaryPartnerUI, PartnerSlotUI)

 public:
  engine::Ref<SpriteWidget> mSprFlag;

  void SetPartner(std::int32_t slot, std::shared_ptr<PartnerInfo> partner);

  void Reflect(engine::Fields& f) override;
};

}  // namespace varnos
