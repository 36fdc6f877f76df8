#pragma once

#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class PartnerInfo;

// One offered partner of the partner selection window: icon, rarity frame, name and level. A
// tap hands the partner to the window (no sound).
class PartnerSelectUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(PartnerSelectUI, engine::Component)

 public:
  std::function<void(const std::shared_ptr<PartnerInfo>&)> actionSelectPartner;

  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<LabelWidget> mLabLevel;

  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }
  void SetPartner(std::shared_ptr<PartnerInfo> partner);
  void OnClickSelect();

  void OnClick() override { OnClickSelect(); }
  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
