#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace varnos {

// One attribute-change toast ("UIPrefab/AttributeChangeUI"): a text that rises, fades and
// shrinks from a pop, with an optional sound, then reports its end.
class AttributeChangeUI : public engine::Component {
  ENGINE_COMPONENT(AttributeChangeUI, engine::Component)

 public:
  static constexpr float kRise = 180;
  static constexpr float kPopSeconds = 0.3f;

  std::function<void(AttributeChangeUI*)> actionFinish;
  engine::Transform* trans = nullptr;
  engine::Ref<engine::TextLabel> infoLab;
  std::int64_t mCurveId1 = 0;
  std::int64_t mCurveId2 = 0;
  std::int64_t mCurveId3 = 0;

  void StartShow(const std::string& text, const std::string& sound, float time, float scale);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace varnos
