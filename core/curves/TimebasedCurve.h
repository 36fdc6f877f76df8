#pragma once

#include "core/curves/Ease.h"
#include "core/curves/TimebasedCurveInfo.h"

namespace varnos {

// Plays one curve against the engine's game time: each Step returns the eased progress for the
// time played so far.
class TimebasedCurve {
 public:
  TimebasedCurve() = default;

  // The data is not owned and must outlive the curve's use.
  const TimebasedCurveInfo* data() const { return data_; }
  void SetData(const TimebasedCurveInfo* data) { data_ = data; }

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  float time() const { return time_; }
  float duration() const { return duration_; }

  // Starts or restarts playing; a duration of zero or less takes the data's length. Needs data.
  void Start(bool rewind, float duration);
  float Step();
  bool IsTimeUp() const { return timeup_; }
  bool IsPlaying() const { return started_; }
  // True plays backwards.
  void Inverse(bool enable);

 private:
  float Shape(float t) const;

  const TimebasedCurveInfo* data_ = nullptr;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  Ease::easeCallback callback_ = nullptr;  // nullptr with data_: the data's keyframed curve
  bool useCurve_ = false;
  float lastTime_ = 0.0f;
  bool timeup_ = false;
  bool started_ = false;
  bool everStarted_ = false;
  float duration_ = 0.0f;
};

}  // namespace varnos
