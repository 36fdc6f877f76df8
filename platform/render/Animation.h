#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/render/AnimationState.h"
#include "platform/render/FrameStepper.h"

namespace engine {

// Plays clips by name on its object, stepped by game time in the frame's animation step: curves
// are applied and events delivered at their clip times. Play and CrossFade keep the time of a
// state that is already playing; Stop rewinds. A Once state ends (disabled, rewound) when it
// reaches its length, having fired the events up to and at its end; ClampForever holds the last
// pose and keeps playing; Loop and PingPong repeat, firing the events of every pass.
class Animation final : public Component, public FrameStepper {
  ENGINE_COMPONENT(Animation, Component)

 public:
  // The default clip (first added when unset) and whether it plays when enabled.
  const std::string& clipName() const { return defaultClip_; }
  void SetClip(std::string_view name) { defaultClip_ = std::string(name); }
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool p) { playAutomatically_ = p; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode m) { wrapMode_ = m; }

  void AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  // nullptr when there is no clip of that name.
  AnimationState* operator[](std::string_view name);
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

  // False when there is no such clip (or no default clip).
  bool Play();
  bool Play(std::string_view name);
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  void StepFrame(float deltaTime) override;
  void Reflect(Fields& f) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Advance(AnimationState& s, float dt);
  void Fire(AnimationState& s, float from, float to, bool closeEnd);
  void Apply(const AnimationState& s);
  void Deliver(AnimationState& s, const AnimationEvent& e);

  std::string defaultClip_;
  bool playAutomatically_ = true;
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<AnimationClip> clips_;  // as read from templates
  std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine
