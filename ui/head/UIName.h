#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/team/BuffInfo.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector3.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WidgetGrid.h"
#include "ui/head/UIHeadBase.h"
#include "ui/head/UINameTarget.h"
#include "ui/widgets/LabelWidget.h"
#include "ui/widgets/SpriteWidget.h"

namespace varnos {

// The name bar above an actor: name, level, kind frame, health bar with a trailing fill that
// follows a drop with a delay, buff icons and the in-combat mark.
class UIName : public UIHeadBase {
  ENGINE_COMPONENT(UIName, UIHeadBase)
 public:
  static constexpr float kCombatNameY = 20;

  std::int64_t curveId = 0;
  std::int64_t curveColor = 0;
  engine::Ref<LabelWidget> nameLab;
  engine::Ref<LabelWidget> levelLab;
  engine::Ref<SpriteWidget> mSprBk;
  engine::Ref<engine::Slider> slider;
  engine::Ref<SpriteWidget> mSliBackground;
  engine::Ref<SpriteWidget> mSliForeground;
  engine::Ref<SpriteWidget> plan;
  engine::Ref<engine::WidgetGrid> buffGird;
  engine::Ref<engine::GameObject> buffGo;
  engine::Ref<engine::Transform> mTrCombat;
  std::vector<engine::Ref<SpriteWidget>> buffList;

  void SetName(const std::string& name);
  // Also turns the level white, whatever the kind.
  void UpdateLevel(int level);
  void ShowCombat(bool show);
  void SetUINameTarget(UINameTarget target);
  // The bar at once, the trailing fill over 0.3 s after a short flash.
  void PlayHp(const engine::Vector3& position, float value);
  void SetValue(const engine::Vector3& position, float value);
  // Hidden buffs are skipped; icons past the shown ones are hidden and kept.
  void UpdateBuff(const std::vector<const BuffInfo*>& buffs);

  void Reflect(engine::Fields& f) override;

 protected:
  void Wake() override;
  void OnEnable() override;
};

}  // namespace varnos
