#pragma once

#include <vector>

#include "platform/base/Ref.h"
#include "platform/objects/AnimationCurve.h"
#include "platform/objects/Component.h"

namespace engine {
class Light;
}

namespace varnos {

// Fades the light of an effect object in and out: when it wakes it builds a legacy animation
// clip ("light_fade") on the light's intensity, from 0 up to the intensity it found over
// fadeInTime, held, and down to 0 over the last fadeOutTime of totalTime. Pooled effects replay
// the same clip each time they are shown.
class EffectLightsFade : public engine::Component {
  ENGINE_COMPONENT(EffectLightsFade, engine::Component)

 public:
  static constexpr const char* kClipName = "light_fade";

  float totalTime = 1;
  float fadeInTime = 0;
  float fadeOutTime = 1;
  engine::Ref<engine::Light> dynamicLight;

  // The keys of the fade (the times clamped first), as the clip gets them.
  static std::vector<engine::Keyframe> FadeKeys(float total, float fadeIn, float fadeOut,
                                                float peak);

  void Reflect(engine::Fields& f) override;

 protected:
  void Awake() override;
};

}  // namespace varnos
