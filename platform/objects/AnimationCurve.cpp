/*
 * Builds keyframed float curves and samples them. The constructor and AddKey keep the keys in time
 * order, but Reflect exposes the raw vector to a field visitor, so Evaluate scans the whole list
 * instead of searching it as sorted. It picks the two keys around the requested time and blends
 * them with cubic Hermite weights.
 */
#include "platform/objects/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Keyframe::Reflect(Fields& f) {
  f("time", time);
  f("value", value);
  f("inTangent", inTangent);
  f("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, because the order of keys sharing a time matters: Evaluate ends the incoming segment
  // at the first of them and starts the outgoing one from the last, which gives a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) {
    // Non-finite times sort last and are skipped by Evaluate.
    bool fa = std::isfinite(a.time), fb = std::isfinite(b.time);
    if (fa != fb) return fa;
    return fa && a.time < b.time;
  });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero in the slope, so a single key remains and valueEnd is
  // dropped.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  auto it = keys_.begin();
  while (it != keys_.end() && std::isfinite(it->time) && it->time < key.time) ++it;
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  const Keyframe* first = nullptr;
  const Keyframe* last = nullptr;
  const Keyframe* before = nullptr;  // latest key at or before time
  const Keyframe* after = nullptr;   // earliest key after time
  for (const Keyframe& k : keys_) {
    if (!std::isfinite(k.time)) continue;
    if (!first || k.time < first->time) first = &k;
    if (!last || k.time >= last->time) last = &k;
    if (k.time <= time) {
      if (!before || k.time >= before->time) before = &k;
    } else if (!after || k.time < after->time) {
      after = &k;
    }
  }
  if (!first) return 0.0f;
  if (std::isnan(time)) return first->value;
  if (!before) return first->value;
  if (!after) return last->value;

  // Above zero, since after is strictly later than time and before is not.
  float dt = after->time - before->time;
  float m0 = before->outTangent;
  float m1 = after->inTangent;
  if (std::isinf(m0) || std::isinf(m1)) return before->value;
  float s = (time - before->time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are per unit of time, hence the factor dt. Linear(0, 0, 2, 10) has slope 5; at time
  // 1, s is 0.5 and the sum is 0 + 1.25 + 5 - 1.25 = 5.
  return h00 * before->value + h10 * dt * m0 + h01 * after->value + h11 * dt * m1;
}

void AnimationCurve::Reflect(Fields& f) { f("keys", keys_); }

}  // namespace engine
