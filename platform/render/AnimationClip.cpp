/*
 * Builds up a clip, holding one curve per path, type and property.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::SetCurve(std::string_view path, std::string_view type,
                             std::string_view property, AnimationCurve curve) {
  // Length never shrinks here: replacing a curve ending at 3 with one ending at 2 leaves it at 3.
  for (const Keyframe& k : curve.keys()) length = std::max(length, k.time);
  for (Binding& b : curves) {
    if (b.path == path && b.type == type && b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  }
  curves.push_back({std::string(path), std::string(type), std::string(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent e) {
  // Events with equal times keep the order they were added in.
  auto at = std::upper_bound(events.begin(), events.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(at, std::move(e));
}

}  // namespace engine
