#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/team/ItemQualityType.h"
#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class AtlasSprite;
class TextLabel;
class Transform;
class WidgetPanel;
}  // namespace engine

namespace varnos {

// One gained-resource toast ("UIPrefab/ResourcesAchieveUI"): icon, quality frame and text that
// rise, fade and shrink from a pop, then report their end.
class ResourcesAchieveUI : public engine::Component {
  ENGINE_COMPONENT(ResourcesAchieveUI, engine::Component)

 public:
  static constexpr float kRise = 160;
  static constexpr float kPopSeconds = 0.3f;

  std::function<void(ResourcesAchieveUI*)> actionFinish;
  engine::Ref<engine::WidgetPanel> panel;
  engine::Transform* trans = nullptr;
  engine::Ref<engine::AtlasSprite> iconSpr;
  engine::Ref<engine::AtlasSprite> rareSpr;
  engine::Ref<engine::AtlasSprite> bkSpr;
  engine::Ref<engine::TextLabel> infoLab;
  std::int64_t mCurveId1 = 0;
  std::int64_t mCurveId2 = 0;
  std::int64_t mCurveId3 = 0;

  void StartShow(const std::string& icon, ItemQualityType quality, const std::string& text,
                 float time, float scale);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace varnos
