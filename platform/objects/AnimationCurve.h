#pragma once

#include <vector>

#include "platform/objects/Fields.h"

namespace engine {

// One key of a curve: a value at a time, with the slopes on either side of it.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float newTime, float newValue) : time(newTime), value(newValue) {}
  constexpr Keyframe(float newTime, float newValue, float newInTangent, float newOutTangent)
      : time(newTime), value(newValue), inTangent(newInTangent), outTangent(newOutTangent) {}

  void Reflect(Fields& f);
};

// A keyframed float curve. Between two keys the value follows the cubic Hermite spline given by
// the keys' values and tangents; before the first key and after the last the end values hold.
// An infinite tangent makes the segment a step that keeps the earlier key's value.
class AnimationCurve {
 public:
  // No keys: evaluates to 0 everywhere.
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Inserts the key in time order; a key at a time that already has one is refused (-1).
  // Returns the key's index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }

  void Reflect(Fields& f);

 private:
  // Keys as read from data may come in any order and hold any numbers, so evaluation does not
  // rely on their order: it picks the bracketing keys by time and skips keys whose time is not
  // a finite number.
  std::vector<Keyframe> keys_;
};

}  // namespace engine
