#pragma once

#include <functional>
#include <string_view>

#include "platform/sprite/SpriteAnimator.h"
#include "render/canvas/SpriteCanvas.h"

namespace varnos {

// A sprite canvas whose sprite plays clips of a library through a sprite animator. Without an
// animator every operation does nothing or gives its neutral value.
class SpriteAnimCanvas : public SpriteCanvas {
  ENGINE_COMPONENT(SpriteAnimCanvas, SpriteCanvas)

 public:
  using Completed =
      std::function<void(engine::SpriteAnimator*, const engine::SpriteAnimationClip*)>;
  using EventTriggered =
      std::function<void(engine::SpriteAnimator*, const engine::SpriteAnimationClip*, int)>;
  using SpriteCanvas::Play;

  engine::SpriteAnimator* spriteAnimator() const { return mAnimator; }
  bool playAutomatically() const;
  void SetPlayAutomatically(bool p);
  const engine::SpriteAnimation* Library() const;
  void SetLibrary(std::shared_ptr<const engine::SpriteAnimation> library);
  int DefaultClipId() const;
  void SetDefaultClipId(int id);
  Completed AnimationCompleted() const;
  void SetAnimationCompleted(Completed c);
  EventTriggered AnimationEventTriggered() const;
  void SetAnimationEventTriggered(EventTriggered e);

  const engine::SpriteAnimationClip* GetClipByName(std::string_view clipName) const;
  // Does not restart a clip that is playing.
  void Play(std::string_view clipName);
  // A literal would otherwise pick the sprite canvas's Play(bool).
  void Play(const char* clipName) { Play(std::string_view(clipName)); }
  // False without an animator or a default clip.
  bool Play();
  // 0 without an animator or such a clip.
  int ClipFrame(std::string_view clipName) const;
  void PlayToFrame(int frame);
  void PlayToFrame(std::string_view name, int frame);
  void PlayFromFrame(std::string_view name, int frame);
  // Stops on the default clip's last frame.
  void PlayerToEnd();
  void Stop();
  void Alpha(float alpha) override;

 protected:
  void Awake() override;

 private:
  engine::SpriteAnimator* mAnimator = nullptr;
};

}  // namespace varnos
