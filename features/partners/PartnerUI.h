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

// One cell of the partner detail window's strip of formation partners: level, icon and rarity
// frame, or an empty cell.
class PartnerUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(PartnerUI, engine::Component)

 public:
  std::function<void(const std::shared_ptr<PartnerInfo>&)> actionChoosePartner;

  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;

  const std::shared_ptr<PartnerInfo>& nowPartnerInfo() const { return mPartnerInfo; }
  void SetPartner(std::shared_ptr<PartnerInfo> partner);
  void RefreshUI();
  void OnClickPartner();

  void OnClick() override { OnClickPartner(); }
  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
