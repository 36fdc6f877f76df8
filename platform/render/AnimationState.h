#pragma once

#include <memory>
#include <string>

#include "platform/render/AnimationClip.h"

namespace engine {

// One clip of an Animation component and where it is.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)) {}

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }
  // Seconds since the state started; NormalizedTime is time over length.
  float time() const { return time_; }
  void SetTime(float t) { time_ = t; }
  float normalizedTime() const { return clip_->length > 0 ? time_ / clip_->length : 0; }
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  // The state's own mode, else the clip's, else Once.
  WrapMode wrapMode() const;
  void SetWrapMode(WrapMode m) { wrapMode_ = m; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e) { enabled_ = e; }
  float weight() const { return weight_; }
  void SetWeight(float w) { weight_ = w; }

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0;
  float speed_ = 1;
  WrapMode wrapMode_ = WrapMode::Default;
  bool enabled_ = false;
  float weight_ = 0;
  float fadeTarget_ = 1;
  float fadeRate_ = 0;  // weight per second; 0 when not fading
};

}  // namespace engine
