#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class AchievementInfo;

// A cell of the achievement window's achievement list (its item is an AchievementInfo): the
// name, the claimable mark and the selection mark.
class AchievementItemUI : public BetterScrollObject {
  ENGINE_COMPONENT(AchievementItemUI, BetterScrollObject)

 public:
  engine::Ref<LabelWidget> mLabName;
  engine::Ref<engine::Transform> mTrFlag;
  engine::Ref<engine::Transform> mTrSelect;
  engine::Ref<SpriteWidget> mSprBk;

  std::function<void(const AchievementInfo*)> actionChooseInfo;
  std::function<bool(const AchievementInfo*)> funIsSelect;

  const AchievementInfo* info() const { return DataAs<AchievementInfo>(); }
  void RefreshUI();
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
