/*
 * Declares a cell that its owner drives by setting an ability and a click handler, while the icon
 * reference is exposed through reflection.
 */
#pragma once

#include <functional>
#include <memory>

#include "data/team/AbilityInfo.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// The icon cell of an ability; clicks go to the owner's handler.
class FinalAbilityUI : public engine::Component {
  ENGINE_COMPONENT(FinalAbilityUI, engine::Component)
 public:
  // May stay empty, and a click then does nothing; it receives null when no ability is set.
  std::function<void(const std::shared_ptr<AbilityInfo>&)> actionClickAbility;
  engine::Ref<SpriteWidget> mSprIcon;
  std::shared_ptr<AbilityInfo> mAbilityInfo;

  void SetAbility(const std::shared_ptr<AbilityInfo>& info);
  const std::shared_ptr<AbilityInfo>& abilityInfo() const { return mAbilityInfo; }
  void OnClickAbility();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;
};

}  // namespace varnos
