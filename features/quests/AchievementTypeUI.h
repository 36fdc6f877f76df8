/*
 * Declares a list cell that shows an achievement kind and leaves the selection to its owner, which
 * supplies callbacks to take a tap, to answer whether a kind is selected and to hear which cell
 * has drawn itself selected.
 */
#pragma once

#include <functional>

#include "platform/base/Ref.h"
#include "ui/list/BetterScrollObject.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

class AchievementTypeInfo;

// A cell of the achievement window's kind list (its item is an AchievementTypeInfo).
class AchievementTypeUI : public BetterScrollObject {
  ENGINE_COMPONENT(AchievementTypeUI, BetterScrollObject)

 public:
  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<LabelWidget> mLabName;

  std::function<void(const AchievementTypeInfo*)> actionChooseAchievementType;
  std::function<bool(const AchievementTypeInfo*)> funIsSelect;
  std::function<void(AchievementTypeUI*)> actionSelect;

  // The pointer is borrowed from the list's data, so the owner has to keep the kind alive.
  const AchievementTypeInfo* kind() const { return DataAs<AchievementTypeInfo>(); }
  void RefreshUI();
  void RefreshSelect();
  void OnClickChoose();

  void Reflect(engine::Fields& f) override;
  void ReflectMethods(engine::Methods& m) override;

 protected:
  void OnChange() override { RefreshUI(); }
};

}  // namespace varnos
