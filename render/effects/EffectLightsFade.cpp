/*
 * Fades a light in and out by building an animation clip for its intensity at run time. Awake
 * reads the light's intensity as the peak, FadeKeys turns the three times into keyframes, and the
 * clip is then attached and started.
 */
#include "render/effects/EffectLightsFade.h"

#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Light.h"

namespace varnos {

void EffectLightsFade::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("totalTime", totalTime)("fadeInTime", fadeInTime)("fadeOutTime", fadeOutTime);
}

std::vector<engine::Keyframe> EffectLightsFade::FadeKeys(float total, float in, float out,
                                                         float peak) {
  if (in < 0) in = 0;
  if (in > total) in = total;
  if (out < 0) out = 0;
  if (out > total) out = total;
  // Fades that overlap lose the fade-in: total 2, in 1.5 and out 1 leaves a fade-out from 1 to 2.
  if (in + out > total) in = 0;
  std::vector<engine::Keyframe> keys;
  if (in != 0) {
    auto up = engine::AnimationCurve::Linear(0, 0, in, peak).keys();
    keys.insert(keys.end(), up.begin(), up.end());
  }
  if (out != 0) {
    auto down = engine::AnimationCurve::Linear(total - out, peak, total, 0).keys();
    // When the ramps meet, they share one key instead of having two at the same time: total 3, in
    // 1 and out 2 gives keys at 0, 1 and 3. The test for in == 0 also keeps keys.back() from
    // running on an empty list.
    if (in == 0 || in != total - out)
      keys.push_back(down[0]);
    else
      keys.back().outTangent = down[0].outTangent;
    keys.push_back(down[1]);
  }
  return keys;
}

void EffectLightsFade::Awake() {
  engine::Light* light = gameObject()->GetComponent<engine::Light>();
  dynamicLight = engine::Ref<engine::Light>(light);
  if (!light) return;
  float peak = light->intensity;
  // An object that already has an animation keeps it, and no fade is added.
  if (gameObject()->GetComponent<engine::Animation>()) return;
  auto* animation = gameObject()->AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = kClipName;
  clip->SetCurve("", "Light", "intensity",
                 engine::AnimationCurve(FadeKeys(totalTime, fadeInTime, fadeOutTime, peak)));
  animation->AddClip(clip, kClipName);
  animation->SetClip(kClipName);
  // Switched off and on again, so that the animation starts its clip.
  gameObject()->SetActive(false);
  gameObject()->SetActive(true);
}

}  // namespace varnos
