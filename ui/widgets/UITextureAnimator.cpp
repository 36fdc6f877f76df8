/*
 * Steps a sprite clip through time and hands each new frame's collection and sprite id to the
 * widget on the same object. The Play overloads funnel into the three-argument one, which picks
 * the clip and rate and shows a first frame through WarpClipToLocalTime. From then on Update calls
 * UpdateAnimation, which advances clipTime, maps it to a frame by wrap mode, shows it with
 * SetFrameInternal and raises events with ProcessEvents. previousFrame links these steps: it marks
 * the last frame shown, and so where the next run of events begins.
 */
#include "ui/widgets/UITextureAnimator.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/sprite/SpriteCollectionData.h"
#include "platform/ui/Widget.h"
#include "ui/widgets/UICollectionTexture.h"

namespace varnos {

using engine::SpriteClipWrapMode;

void UITextureAnimator::Reflect(engine::Fields& f) {
  Component::Reflect(f);
  f("library", library)("defaultClipId", defaultClipId)("playAutomatically", playAutomatically);
}

bool UITextureAnimator::g_Paused() { return (globalState() & kPausedBit) != 0; }

void UITextureAnimator::SetGPaused(bool paused) { *globalState_ = paused ? kPausedBit : 0; }

// Reads as 0, not paused, when no value has been stored yet.
std::uint8_t UITextureAnimator::globalState() {
  const std::uint8_t* s = globalState_.find();
  return s ? *s : 0;
}

UITextureAnimator* UITextureAnimator::AddComponent(
    engine::GameObject* go, std::shared_ptr<const engine::SpriteAnimation> lib, int clipId) {
  if (!go) return nullptr;
  auto* animator = go->AddComponent<UITextureAnimator>();
  animator->library = std::move(lib);
  // Shows the frame without playing: no event is raised, and currentClip and previousFrame stay
  // untouched.
  if (const Clip* clip = animator->GetClipById(clipId); clip && !clip->frames.empty()) {
    const auto& frame = clip->frames.front();
    animator->SetSprite(engine::SpriteCollectionData::Find(frame.collection), frame.spriteId);
  }
  return animator;
}

UICollectionTexture* UITextureAnimator::Sprite() {
  if (!spriteLooked_) {
    // Set before the search, so a failed search is neither repeated nor logged again; a widget
    // added afterwards is not picked up.
    spriteLooked_ = true;
    _sprite = engine::Ref<UICollectionTexture>(gameObject()->GetComponent<UICollectionTexture>());
    if (!_sprite)
      engine::Log::Error("UITextureAnimator: no UICollectionTexture is attached to " +
                         engine::Widget::HierarchyPath(gameObject()));
  }
  return _sprite.get();
}

void UITextureAnimator::SetSprite(std::shared_ptr<const engine::SpriteCollectionData> collection,
                                  int spriteId) {
  UICollectionTexture* widget = Sprite();
  if (!widget) return;
  widget->SetCollection(std::move(collection));
  widget->SetSpriteId(spriteId);
}

void UITextureAnimator::OnEnable() {
  if (!Sprite()) SetEnabled(false);
}

void UITextureAnimator::Start() {
  if (playAutomatically) Play(DefaultClip());
}

void UITextureAnimator::Update() { UpdateAnimation(engine::Time::deltaTime()); }

const UITextureAnimator::Clip* UITextureAnimator::GetClipById(int id) const {
  return library ? library->GetClipById(id) : nullptr;
}

const UITextureAnimator::Clip* UITextureAnimator::GetClipByName(std::string_view name) const {
  return library ? library->GetClipByName(name) : nullptr;
}

int UITextureAnimator::GetClipIdByName(std::string_view name) const {
  return library ? library->GetClipIdByName(name) : -1;
}

const UITextureAnimator::Clip* UITextureAnimator::GetClipByNameVerbose(
    std::string_view name) const {
  if (!library) {
    engine::Log::Error("Library not set");
    return nullptr;
  }
  const Clip* clip = library->GetClipByName(name);
  if (!clip) engine::Log::Error("Unable to find clip '" + std::string(name) + "' in library");
  return clip;
}

void UITextureAnimator::ClipIdError(int id) {
  engine::Log::Error("Play - Invalid clip id '" + std::to_string(id) + "' in library");
}

int UITextureAnimator::FrameCount() const {
  return currentClip ? static_cast<int>(currentClip->frames.size()) : 0;
}

void UITextureAnimator::Play() {
  if (!currentClip) currentClip = DefaultClip();
  Play(currentClip);
}

// An unknown name reaches Play as a null clip, so AnimationCompleted is still raised. PlayFrom by
// name returns before that and leaves the current clip alone.
void UITextureAnimator::Play(std::string_view name) { Play(GetClipByNameVerbose(name)); }

void UITextureAnimator::Play(const Clip* clip) { Play(clip, 0, DefaultFps); }

void UITextureAnimator::PlayFrom(const Clip* clip, float clipStartTime) {
  Play(clip, clipStartTime, DefaultFps);
}

void UITextureAnimator::PlayFrom(float clipStartTime) {
  if (!currentClip) currentClip = DefaultClip();
  PlayFrom(currentClip, clipStartTime);
}

void UITextureAnimator::PlayFrom(std::string_view name, float clipStartTime) {
  const Clip* clip = GetClipByName(name);
  if (!clip) {
    engine::Log::Error("Unable to find clip named '" + std::string(name) + "' in library");
    return;
  }
  PlayFrom(clip, clipStartTime);
}

void UITextureAnimator::PlayFromFrame(const Clip* clip, int frame) {
  if (!clip || clip->fps <= 0) {
    Play(clip);
    return;
  }
  // The small extra keeps rounding from landing one frame early: frame 3 at 10 fps becomes 0.3001
  // s, then 3.001, which truncates to 3. It also makes the start time nonzero for frame 0, so a
  // clip already playing does restart.
  PlayFrom(clip, (static_cast<float>(frame) + 0.001f) / clip->fps);
}

void UITextureAnimator::PlayFromFrame(int frame) {
  if (!currentClip) currentClip = DefaultClip();
  PlayFromFrame(currentClip, frame);
}

void UITextureAnimator::PlayFromFrame(std::string_view name, int frame) {
  PlayFromFrame(GetClipByNameVerbose(name), frame);
}

void UITextureAnimator::Play(const Clip* clip, float clipStartTime, float overrideFps) {
  if (!clip) {
    engine::Log::Error("Calling clip.Play() with a null clip");
    OnAnimationCompleted();
    state = static_cast<std::uint8_t>(state & ~kPlayingBit);
    return;
  }
  float fps = overrideFps > 0 ? overrideFps : clip->fps;
  // Asking again for the running clip from time 0 only updates its rate, so repeated calls do not
  // restart it. A paused clip counts as running, as its playing bit is still set.
  if (clipStartTime == 0 && Playing() && clip == currentClip) {
    clipFps = fps;
    return;
  }
  // The paused bit is kept: a clip started while paused shows its first frame and then waits for
  // Resume.
  state = static_cast<std::uint8_t>(state | kPlayingBit);
  currentClip = clip;
  clipFps = fps;
  // FrameCount reads currentClip, so this must follow the assignment above.
  int n = FrameCount();
  if (n == 0) {
    // Nothing to show: the clip has no frames.
    state = static_cast<std::uint8_t>(state & ~kPlayingBit);
    return;
  }
  switch (clip->wrapMode) {
    case SpriteClipWrapMode::Single:
      WarpClipToLocalTime(clip, 0);
      state = static_cast<std::uint8_t>(state & ~kPlayingBit);
      break;
    case SpriteClipWrapMode::RandomFrame:
    case SpriteClipWrapMode::RandomLoop:
      // The start time has no effect in the random modes. RandomLoop plays on from the chosen
      // frame, while RandomFrame stops there.
      WarpClipToLocalTime(clip, static_cast<float>(engine::Random::Range(0, n)));
      if (clip->wrapMode == SpriteClipWrapMode::RandomFrame) {
        previousFrame = -1;
        state = static_cast<std::uint8_t>(state & ~kPlayingBit);
      }
      break;
    default: {
      float t = clipStartTime * fps;
      // A start past the end shows the last frame and stops: 2.5 s at 5 fps is 12.5, beyond a
      // 10-frame clip, so frame 9 is shown.
      if (clip->wrapMode == SpriteClipWrapMode::Once && t >= static_cast<float>(n)) {
        WarpClipToLocalTime(clip, static_cast<float>(n - 1));
        state = static_cast<std::uint8_t>(state & ~kPlayingBit);
      } else {
        WarpClipToLocalTime(clip, t);
        clipTime = t;
      }
      break;
    }
  }
}

// Jumps to a time counted in frames, raising the event of the landing frame only. Times outside
// the clip wrap, negative ones included: -1 in a 4-frame clip gives frame 3.
void UITextureAnimator::WarpClipToLocalTime(const Clip* clip, float time) {
  clipTime = time;
  int n = static_cast<int>(clip->frames.size());
  if (n == 0) return;
  int i = static_cast<int>(time) % n;
  if (i < 0) i += n;
  const engine::SpriteAnimationFrame& frame = clip->frames[static_cast<std::size_t>(i)];
  if (frame.collection != collectionName_ || !collection_) {
    collectionName_ = frame.collection;
    collection_ = engine::SpriteCollectionData::Find(frame.collection);
  }
  SetSprite(collection_, frame.spriteId);
  if (frame.triggerEvent && AnimationEventTriggered) AnimationEventTriggered(this, clip, i);
  // Event ranges exclude their start, so the next UpdateAnimation does not raise this frame's
  // event again.
  previousFrame = i;
}

// Changes the picture without raising events; callers do that separately. A frame already shown or
// out of range is ignored.
void UITextureAnimator::SetFrameInternal(int frame) {
  if (frame == previousFrame || !currentClip) return;
  int n = FrameCount();
  if (frame < 0 || frame >= n) return;
  const engine::SpriteAnimationFrame& f = currentClip->frames[static_cast<std::size_t>(frame)];
  if (f.collection != collectionName_ || !collection_) {
    collectionName_ = f.collection;
    collection_ = engine::SpriteCollectionData::Find(f.collection);
  }
  SetSprite(collection_, f.spriteId);
  previousFrame = frame;
}

// Raises events after start up to and including last, in playing order: 2 to 5 covers 3, 4 and 5.
// A start of -1 takes in frame 0.
void UITextureAnimator::ProcessEvents(int start, int last, int direction) {
  if (!AnimationEventTriggered || start == last) return;
  int diff = last - start;
  // The loop ends only on reaching last, so a direction pointing away from it has to be turned
  // down here.
  if ((diff > 0) != (direction > 0)) return;
  int n = FrameCount();
  for (int i = start + direction;; i += direction) {
    if (i >= 0 && i < n && currentClip->frames[static_cast<std::size_t>(i)].triggerEvent)
      AnimationEventTriggered(this, currentClip, i);
    if (i == last) break;
  }
}

void UITextureAnimator::OnAnimationCompleted() {
  // With no frame counted as shown, the next SetFrameInternal draws even the same frame index.
  previousFrame = -1;
  if (AnimationCompleted) AnimationCompleted(this, currentClip);
}

void UITextureAnimator::Stop() { state = static_cast<std::uint8_t>(state & ~kPlayingBit); }

void UITextureAnimator::StopAndResetFrame() {
  if (currentClip && !currentClip->frames.empty()) SetFrameInternal(0);
  Stop();
}

bool UITextureAnimator::IsPlaying(std::string_view name) const {
  return Playing() && currentClip && currentClip->name == name;
}

float UITextureAnimator::ClipTimeSeconds() const {
  // clipTime counts frames, so 15 at 30 fps is 0.5 s. The clip's own rate is the fallback, and 0
  // avoids a division by zero.
  if (clipFps > 0) return clipTime / clipFps;
  return currentClip && currentClip->fps > 0 ? clipTime / currentClip->fps : 0.0f;
}

void UITextureAnimator::SetClipFps(float fps) {
  if (!currentClip) return;
  // Zero or a negative rate restores the clip's own.
  clipFps = fps > 0 ? fps : currentClip->fps;
}

int UITextureAnimator::CurrentFrame() const {
  int n = FrameCount();
  if (n == 0) return 0;
  int f = static_cast<int>(clipTime);
  switch (currentClip->wrapMode) {
    case SpriteClipWrapMode::Loop:
    case SpriteClipWrapMode::RandomLoop:
    case SpriteClipWrapMode::RandomFrame:
      return f % n;
    case SpriteClipWrapMode::LoopSection: {
      int l = currentClip->loopStart;
      // Frames before loopStart play once, then the rest repeats: with loopStart 2 and 5 frames,
      // time 6 gives 2 + 4 % 3 = 3.
      return f < l ? f : l + (f - l) % (n - l);
    }
    case SpriteClipWrapMode::Once:
      return std::min(f, n - 1);
    case SpriteClipWrapMode::PingPong: {
      // A full swing shows each end once, so 4 frames have a period of 6: 0, 1, 2, 3, 2, 1. Time 4
      // gives 8 - 4 - 2 = 2. A single frame would make the period 0, hence the guard.
      int a = n < 2 ? 0 : f % (2 * n - 2);
      return a < n ? a : 2 * n - a - 2;
    }
    case SpriteClipWrapMode::Single:
      return 0;
    default:
      engine::Log::Error("Unhandled clip wrap mode");
      return f % n;
  }
}

void UITextureAnimator::SetFrame(int frame, bool triggerEvent) {
  if (!currentClip) currentClip = DefaultClip();
  if (!currentClip || frame < 0) return;
  int n = FrameCount();
  if (n == 0) return;
  // Frames past the end wrap, so 7 of 5 shows frame 2.
  int f = frame % n;
  SetFrameInternal(f);
  // Starting one below f limits the range to f itself.
  if (triggerEvent) ProcessEvents(f - 1, f, 1);
}

void UITextureAnimator::UpdateAnimation(float deltaTime) {
  // Both bytes are merged so that one test covers them: only 1 passes, while playing with either
  // pause set gives 3.
  if ((state | globalState()) != kPlayingBit || !currentClip) return;
  int n = FrameCount();
  if (n == 0) return;
  clipTime += clipFps * deltaTime;
  // Saved before SetFrameInternal overwrites previousFrame; the event ranges below start from it.
  int p = previousFrame;
  int f = static_cast<int>(std::floor(clipTime));
  switch (currentClip->wrapMode) {
    case SpriteClipWrapMode::Loop:
    case SpriteClipWrapMode::RandomLoop: {
      int c = f % n;
      SetFrameInternal(c);
      // A smaller frame means the clip wrapped, so events come in two runs. In 6 frames, going
      // from 4 to time 7 gives c = 1 and raises 5, then 0 and 1.
      if (c < p) {
        ProcessEvents(p, n - 1, 1);
        ProcessEvents(-1, c, 1);
      } else {
        ProcessEvents(p, c, 1);
      }
      break;
    }
    case SpriteClipWrapMode::LoopSection: {
      int l = currentClip->loopStart;
      if (f < l) {
        SetFrameInternal(f);
        ProcessEvents(p, f, 1);
      } else {
        int c = l + (f - l) % (n - l);
        SetFrameInternal(c);
        // Coming from the lead-in, events run up to loopStart and on from there. After a wrap they
        // run to the end and resume at loopStart, leaving the lead-in out.
        if (p < l) {
          ProcessEvents(p, l - 1, 1);
          ProcessEvents(l - 1, c, 1);
        } else if (c < p) {
          ProcessEvents(p, n - 1, 1);
          ProcessEvents(l - 1, c, 1);
        } else {
          ProcessEvents(p, c, 1);
        }
      }
      break;
    }
    case SpriteClipWrapMode::Once:
      if (f < n) {
        SetFrameInternal(f);
        ProcessEvents(p, f, 1);
      } else {
        SetFrameInternal(n - 1);
        // Cleared before the callback, so the playing bit set by a clip started there survives.
        state = static_cast<std::uint8_t>(state & ~kPlayingBit);
        ProcessEvents(p, n - 1, 1);
        // The handler may start another clip.
        OnAnimationCompleted();
      }
      break;
    case SpriteClipWrapMode::PingPong: {
      int a = n < 2 ? 0 : f % (2 * n - 2);
      int c = a < n ? a : 2 * n - a - 2;
      // The comparison with p matters at the bottom of the swing: going from 1 to 0 gives a = 0,
      // below n, yet the step is downwards.
      int direction = a < n && c >= p ? 1 : -1;
      SetFrameInternal(c);
      ProcessEvents(p, c, direction);
      break;
    }
    default:
      break;
  }
}

}  // namespace varnos
