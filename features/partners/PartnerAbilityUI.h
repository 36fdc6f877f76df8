#pragma once

#include <functional>
#include <memory>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class AbilityInfo;

// One ability cell of the partner detail window: a learned ability's icon and level, or the
// locked mark.
class PartnerAbilityUI : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(PartnerAbilityUI, engine::Component)

 public:
  std::function<void(const std::shared_ptr<AbilityInfo>&)> actionChooseAbility;

  engine::Ref<engine::Transform> mTrAbility;
  engine::Ref<engine::Transform> mTrLock;
  engine::Ref<LabelWidget> mLabLevel;
  engine::Ref<SpriteWidget> mSprIcon;

  const std::shared_ptr<AbilityInfo>& abilityInfo() const { return mAbilityInfo; }
  void SetAbility(std::shared_ptr<AbilityInfo> ability);
  // Calls back with the cell's ability, none for a locked cell (no sound of its own).
  void OnClickAbility();

  void OnClick() override { OnClickAbility(); }
  void Reflect(engine::Fields& f) override;

 private:
  std::shared_ptr<AbilityInfo> mAbilityInfo;
};

}  // namespace varnos
