#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/objects/Component.h"
#include "platform/render/FrameStepper.h"
#include "platform/sprite/SpriteAnimation.h"

namespace engine {

// Plays clips of a library on the sprite of its object, stepped by game time. Each frame shown
// goes through SetSprite; a frame with an event calls AnimationEventTriggered when it is entered
// (frames passed over in one step included); a Once clip calls AnimationCompleted when it ends.
class SpriteAnimator : public Component, public FrameStepper {
  ENGINE_COMPONENT(SpriteAnimator, Component)

 public:
  std::function<void(SpriteAnimator*, const SpriteAnimationClip*)> AnimationCompleted;
  std::function<void(SpriteAnimator*, const SpriteAnimationClip*, int)> AnimationEventTriggered;

  const SpriteAnimation* Library() const { return library_.get(); }
  void SetLibrary(std::shared_ptr<const SpriteAnimation> library);
  int DefaultClipId() const { return defaultClipId_; }
  void SetDefaultClipId(int id) { defaultClipId_ = id; }
  const SpriteAnimationClip* DefaultClip() const;
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool p) { playAutomatically_ = p; }

  // Logs a missing name.
  const SpriteAnimationClip* GetClipByName(std::string_view name) const;
  const SpriteAnimationClip* GetClipById(int id) const;

  void Play();
  void Play(std::string_view name);
  void Play(const SpriteAnimationClip* clip);
  void PlayFromFrame(std::string_view name, int frame);
  void PlayFromFrame(int frame);
  // From a time in seconds; an fps above 0 overrides the clip's.
  void Play(const SpriteAnimationClip* clip, float clipStartTime, float overrideFps = 0);
  void Stop() { playing_ = false; }
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  // Shows a frame of the default (or named) clip and stops; the current clip stays.
  void StopAndResetFrame(int frame);
  void StopAndResetFrame(std::string_view name, int frame);

  bool Playing() const { return playing_; }
  bool Paused() const { return paused_; }
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying(const SpriteAnimationClip* clip) const;
  const SpriteAnimationClip* CurrentClip() const { return current_; }
  void ClearCurrentClip() {
    current_ = nullptr;
    playing_ = false;
  }
  float ClipTimeSeconds() const { return fps_ > 0 ? time_ / fps_ : 0; }
  float ClipFps() const { return fps_; }
  int CurrentFrame() const { return frame_; }

  void StepFrame(float deltaTime) override;
  void Reflect(Fields& f) override;

 protected:
  // Shows a frame's sprite; by default on the BaseSprite of the object.
  virtual void SetSprite(const SpriteAnimationFrame& frame);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int FrameAt(long long step) const;
  void Show(int frame);
  std::shared_ptr<const SpriteAnimation> library_;
  int defaultClipId_ = 0;
  bool playAutomatically_ = false;
  const SpriteAnimationClip* current_ = nullptr;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;  // in frames
  float fps_ = 0;
  long long step_ = -1;  // the whole-frame count last shown
  int frame_ = -1;
  int randomStart_ = 0;
};

}  // namespace engine
