#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Ref.h"
#include "platform/objects/Component.h"
#include "platform/objects/PerRuntime.h"
#include "platform/sprite/SpriteAnimation.h"

namespace engine {
class SpriteCollectionData;
}

namespace varnos {

class UICollectionTexture;

// Plays the sprite toolkit's clips on the UICollectionTexture of its object, as the toolkit's
// animator plays them on a map sprite: each frame names a collection and a sprite id, which the
// widget takes as the frame changes. Clip time counts in frames and runs on game time; frames
// passed over in one step still raise their events. Pausing one animator and pausing them all
// (g_Paused) are separate bits, neither lifting the other.
class UITextureAnimator : public engine::Component {
  ENGINE_COMPONENT(UITextureAnimator, engine::Component)

 public:
  // Bits of `state` and of the shared global state.
  enum class State : std::uint8_t { Init = 0, Playing = 1, Paused = 2 };
  static constexpr std::uint8_t kPlayingBit = static_cast<std::uint8_t>(State::Playing);
  static constexpr std::uint8_t kPausedBit = static_cast<std::uint8_t>(State::Paused);
  using Clip = engine::SpriteAnimationClip;
  static constexpr float DefaultFps = 0;

  std::shared_ptr<const engine::SpriteAnimation> library;
  std::int32_t defaultClipId = 0;
  bool playAutomatically = false;
  std::function<void(UITextureAnimator*, const Clip*)> AnimationCompleted;
  std::function<void(UITextureAnimator*, const Clip*, int)> AnimationEventTriggered;

  // Whether every texture animator is paused.
  static bool g_Paused();
  static void SetGPaused(bool paused);
  static std::uint8_t globalState();

  // Adds an animator showing the first frame of clip `clipId` of the library.
  static UITextureAnimator* AddComponent(engine::GameObject* go,
                                         std::shared_ptr<const engine::SpriteAnimation> lib,
                                         int clipId);

  // The widget animated, looked up once (logged when there is none).
  virtual UICollectionTexture* Sprite();
  virtual void SetSprite(std::shared_ptr<const engine::SpriteCollectionData> collection,
                         int spriteId);

  const engine::SpriteAnimation* Library() const { return library.get(); }
  void SetLibrary(std::shared_ptr<const engine::SpriteAnimation> lib) { library = std::move(lib); }
  int DefaultClipId() const { return defaultClipId; }
  void SetDefaultClipId(int id) { defaultClipId = id; }
  const Clip* DefaultClip() const { return GetClipById(defaultClipId); }
  const Clip* CurrentClip() const { return currentClip; }
  const Clip* GetClipById(int id) const;
  const Clip* GetClipByName(std::string_view name) const;
  int GetClipIdByName(std::string_view name) const;
  // Logs a missing library or name.
  const Clip* GetClipByNameVerbose(std::string_view name) const;
  static void ClipIdError(int id);

  void Play();
  void Play(std::string_view name);
  void Play(const Clip* clip);
  // From a time in seconds; an fps above 0 overrides the clip's.
  void Play(const Clip* clip, float clipStartTime, float overrideFps);
  void PlayFrom(const Clip* clip, float clipStartTime);
  void PlayFrom(float clipStartTime);
  void PlayFrom(std::string_view name, float clipStartTime);
  void PlayFromFrame(const Clip* clip, int frame);
  void PlayFromFrame(int frame);
  void PlayFromFrame(std::string_view name, int frame);

  void Stop();
  void StopAndResetFrame();
  void Pause() { state = static_cast<std::uint8_t>(state | kPausedBit); }
  void Resume() { state = static_cast<std::uint8_t>(state & ~kPausedBit); }
  bool Paused() const { return (state & kPausedBit) != 0; }
  void SetPaused(bool paused) { paused ? Pause() : Resume(); }
  bool Playing() const { return (state & kPlayingBit) != 0; }
  bool IsPlaying(const Clip* clip) const { return Playing() && clip && clip == currentClip; }
  bool IsPlaying(std::string_view name) const;
  float ClipTimeSeconds() const;
  float ClipFps() const { return clipFps; }
  void SetClipFps(float fps);
  float clipTimeFrames() const { return clipTime; }
  int previousFrameShown() const { return previousFrame; }
  int CurrentFrame() const;
  void SetFrame(int frame) { SetFrame(frame, true); }
  void SetFrame(int frame, bool triggerEvent);

  // One step of game time (Update runs it each frame).
  void UpdateAnimation(float deltaTime);

  void Reflect(engine::Fields& f) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  int FrameCount() const;
  void WarpClipToLocalTime(const Clip* clip, float time);
  void SetFrameInternal(int frame);
  void ProcessEvents(int start, int last, int direction);
  void OnAnimationCompleted();

  const Clip* currentClip = nullptr;
  float clipTime = 0;
  float clipFps = -1;
  int previousFrame = -1;
  std::uint8_t state = 0;
  engine::Ref<UICollectionTexture> _sprite;
  bool spriteLooked_ = false;
  // The collection of the last frame shown, kept so that consecutive frames look it up once.
  std::string collectionName_;
  std::shared_ptr<const engine::SpriteCollectionData> collection_;

  static inline engine::PerRuntime<std::uint8_t> globalState_;
};

}  // namespace varnos
