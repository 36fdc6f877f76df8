/*
 * Advances a playback position by game time and maps it to eased progress. Start picks the length
 * and the shaping function, and each Step adds the scaled time since the last one, wraps it, and
 * shapes the fraction. Start must therefore come before Step, and the data must stay set while
 * playing.
 */
#include "core/curves/TimebasedCurve.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/objects/Time.h"

namespace varnos {

void TimebasedCurve::Start(bool rewind, float duration) {
  if (!data_) return;
  duration_ = duration <= 0.0f ? data_->length : duration;
  useCurve_ = !data_->useEaseCurve;
  callback_ = useCurve_ ? nullptr : Ease::TypeToFunction(data_->easeCurveType);
  lastTime_ = engine::Time::time();
  // Without a rewind, a later start resumes from the old position. Reverse play begins at the full
  // duration.
  if (rewind || !everStarted_) time_ = speed_ < 0.0f ? duration_ : 0.0f;
  everStarted_ = true;
  timeup_ = false;
  started_ = true;
}

float TimebasedCurve::Shape(float t) const {
  if (useCurve_) return data_ ? data_->animationCurve.Evaluate(t) : t;
  return callback_ ? callback_(t) : t;
}

float TimebasedCurve::Step() {
  // A finished curve keeps returning its end value.
  if (timeup_) return Shape(speed_ < 0.0f ? 0.0f : 1.0f);
  if (!started_) {
    engine::Log::Warning("the curve didn't started, please call curve.Start() first");
    // No shaping function is chosen before a start: the progress of the start point.
    return speed_ < 0.0f ? 1.0f : 0.0f;
  }
  float now = engine::Time::time();
  time_ += (now - lastTime_) * speed_;
  lastTime_ = now;
  float w = TimebasedCurveInfo::WrapSeconds(time_, duration_, data_->wrapMode);
  // Only Once finishes by itself; the other modes keep playing.
  if (data_->wrapMode == TimebasedCurveInfo::WrapMode::Once) {
    if (speed_ >= 0.0f && time_ >= duration_) {
      timeup_ = true;
      started_ = false;
      time_ = duration_;
      return Shape(1.0f);
    }
    if (speed_ < 0.0f && time_ <= 0.0f) {
      timeup_ = true;
      started_ = false;
      time_ = 0.0f;
      return Shape(0.0f);
    }
  }
  float f = duration_ > 0.0f ? w / duration_ : 1.0f;
  if (!(f >= 0.0f)) f = 0.0f;
  if (f > 1.0f) f = 1.0f;
  return Shape(f);
}

void TimebasedCurve::Inverse(bool enable) {
  // Taking the absolute value first means repeated calls with the same flag do not flip the
  // direction.
  speed_ = enable ? -std::fabs(speed_) : std::fabs(speed_);
}

}  // namespace varnos
