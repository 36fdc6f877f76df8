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

// One cell of the formation window's partner list (the UI template "FormationPartnerUI"): the
// partner's name, icon, quality frame, level, combat value, hit points and mana, or an empty
// plate; the selected cell shows its mark and stands 15 units higher.
class FormationPartnerUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(FormationPartnerUI, engine::Component)

 public:
  static constexpr const char* kTemplate = "FormationPartnerUI";
  static constexpr float kRaise = 15;

  std::function<void(const std::shared_ptr<PartnerInfo>&)> actionClickPartner;
  std::function<bool(const PartnerInfo*)> isSelect;
  // Drags on a cell scroll the list the cell stands in.
  std::function<void(const engine::Vector2&)> actionDrag;

  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<engine::Transform> mTrPartner;
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<SpriteWidget> mSprIcon;
  engine::Ref<SpriteWidget> mSprRare;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<LabelWidget> mLabCombatValue;
  engine::Ref<LabelWidget> mLabHp;
  engine::Ref<LabelWidget> mLabMp;
  engine::Ref<engine::Transform> mTrFlag;

  const std::shared_ptr<PartnerInfo>& partnerInfo() const { return mPartnerInfo; }
  void SetPartnerInfo(std::shared_ptr<PartnerInfo> partner);
  void RefreshUI();
  void RefreshSelect();
  void OnClickPartner();

  void OnClick() override { OnClickPartner(); }
  void OnDrag(const engine::Vector2& delta) override {
    if (actionDrag) actionDrag(delta);
  }
  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<PartnerInfo> mPartnerInfo;
};

}  // namespace varnos
