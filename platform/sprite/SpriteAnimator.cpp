/*
 * Plays clips by turning elapsed time into a frame number and putting that frame's sprite on the
 * BaseSprite of the same object. While enabled it is registered with the render system as a
 * stepper, and StepFrame moves playback on. Time is counted in frames, not seconds: time_ is the
 * exact position and step_ the last whole step handled. Frames reached in playback go through
 * Show, which sets the sprite and then raises the frame's event.
 */
#include "platform/sprite/SpriteAnimator.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/objects/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/sprite/BaseSprite.h"

namespace engine {

void SpriteAnimator::Start() {
  if (playAutomatically_) Play();
}

void SpriteAnimator::OnEnable() { RenderSystem::Get().AddStepper(this); }

void SpriteAnimator::OnDisable() {
  if (RenderSystem* s = RenderSystem::Find()) s->RemoveStepper(this);
}

void SpriteAnimator::SetLibrary(std::shared_ptr<const SpriteAnimation> library) {
  library_ = std::move(library);
  // current_ may point into the library just replaced, so it is dropped with it.
  current_ = nullptr;
  playing_ = false;
}

const SpriteAnimationClip* SpriteAnimator::GetClipById(int id) const {
  return library_ ? library_->GetClipById(id) : nullptr;
}

const SpriteAnimationClip* SpriteAnimator::DefaultClip() const {
  const SpriteAnimationClip* c = GetClipById(defaultClipId_);
  // A clip that Validate has emptied counts as no clip.
  return c && !c->empty() ? c : nullptr;
}

const SpriteAnimationClip* SpriteAnimator::GetClipByName(std::string_view name) const {
  const SpriteAnimationClip* c = library_ ? library_->GetClipByName(name) : nullptr;
  if (!c) Log::Error("Unable to find clip named '" + std::string(name) + "' in library");
  return c;
}

void SpriteAnimator::Play() {
  // Starts the current clip over from its beginning, or the default one when none has been played.
  if (const SpriteAnimationClip* c = current_ ? current_ : DefaultClip()) Play(c);
}

void SpriteAnimator::Play(std::string_view name) { Play(GetClipByName(name)); }

void SpriteAnimator::Play(const SpriteAnimationClip* clip) { Play(clip, 0); }

void SpriteAnimator::PlayFromFrame(std::string_view name, int frame) {
  const SpriteAnimationClip* c = GetClipByName(name);
  // Play takes seconds and multiplies by the rate again: frame 6 at 12 frames a second is 0.5
  // seconds, which becomes position 6.
  if (c && c->fps > 0) Play(c, static_cast<float>(frame) / c->fps);
}

void SpriteAnimator::PlayFromFrame(int frame) {
  const SpriteAnimationClip* c = current_ ? current_ : DefaultClip();
  if (c && c->fps > 0) Play(c, static_cast<float>(frame) / c->fps);
}

void SpriteAnimator::Play(const SpriteAnimationClip* clip, float clipStartTime, float overrideFps) {
  if (!clip || clip->empty()) return;
  // The pointer is kept, not the clip, so the clip must outlive its use here.
  current_ = clip;
  fps_ = overrideFps > 0 ? overrideFps : clip->fps;
  time_ = std::max(0.0f, clipStartTime) * fps_;
  paused_ = false;
  playing_ = true;
  int n = static_cast<int>(clip->frames.size());
  randomStart_ = clip->wrapMode == SpriteClipWrapMode::RandomLoop ? Random::Range(0, n) : 0;
  step_ = static_cast<long long>(std::floor(time_));
  if (clip->wrapMode == SpriteClipWrapMode::Single) {
    // Cleared before Show, so that an event handler may start another clip without having it
    // stopped here.
    playing_ = false;
    Show(0);
    return;
  }
  if (clip->wrapMode == SpriteClipWrapMode::RandomFrame) {
    Show(Random::Range(0, n));
    return;
  }
  Show(FrameAt(step_));
}

// Needs a current clip with at least one frame and a step of 0 or more.
int SpriteAnimator::FrameAt(long long step) const {
  int n = static_cast<int>(current_->frames.size());
  switch (current_->wrapMode) {
    case SpriteClipWrapMode::Loop:
      return static_cast<int>(step % n);
    case SpriteClipWrapMode::RandomLoop:
      return static_cast<int>((step + randomStart_) % n);
    case SpriteClipWrapMode::LoopSection: {
      int start = current_->loopStart;
      if (step < start) return static_cast<int>(step);
      // With 6 frames and a loop start of 2, steps 0 to 7 show 0, 1, 2, 3, 4, 5, 2, 3.
      return start + static_cast<int>((step - start) % (n - start));
    }
    case SpriteClipWrapMode::PingPong: {
      // One frame would make the period below 0. With 4 frames the period is 6 and the order 0, 1,
      // 2, 3, 2, 1, so neither end is shown twice in a row.
      if (n < 2) return 0;
      long long f = step % (2LL * n - 2);
      return static_cast<int>(f < n ? f : 2LL * n - 2 - f);
    }
    default:
      // Holds the last frame, also when a Once clip is started beyond its end.
      return static_cast<int>(std::min<long long>(step, n - 1));
  }
}

void SpriteAnimator::Show(int frame) {
  frame_ = frame;
  const SpriteAnimationFrame& f = current_->frames[static_cast<std::size_t>(frame)];
  // The sprite is set first, so the event handler finds the new frame in place.
  SetSprite(f);
  if (f.triggerEvent && AnimationEventTriggered) AnimationEventTriggered(this, current_, frame);
}

void SpriteAnimator::StepFrame(float dt) {
  if (!playing_ || paused_ || !current_) return;
  time_ += dt * fps_;
  auto target = static_cast<long long>(std::floor(time_));
  int n = static_cast<int>(current_->frames.size());
  // At most one pass of the clip per step: longer stalls skip the rest.
  if (target - step_ > 2LL * n) step_ = target - 2LL * n;
  // Steps are taken one by one so that events of frames passed between two calls still fire: from
  // step 4 to position 7.5 it shows 5, 6 and 7. The conditions are tested again because a handler
  // may stop playback or change the library.
  while (playing_ && step_ < target && current_) {
    ++step_;
    if (current_->wrapMode == SpriteClipWrapMode::Once && step_ >= n) {
      // Reached one step after the last frame, which thus gets its full time. Playback ends before
      // the callback, and the return follows it, so a handler can start the next clip.
      playing_ = false;
      const SpriteAnimationClip* done = current_;
      if (AnimationCompleted) AnimationCompleted(this, done);
      return;
    }
    if (current_->wrapMode == SpriteClipWrapMode::RandomFrame) {
      Show(Random::Range(0, n));
      continue;
    }
    Show(FrameAt(step_));
  }
}

void SpriteAnimator::StopAndResetFrame(int frame) {
  const SpriteAnimationClip* c = DefaultClip();
  if (c && frame >= 0 && frame < static_cast<int>(c->frames.size()))
    SetSprite(c->frames[static_cast<std::size_t>(frame)]);
  // Stops even when the frame is out of range. The sprite is set without Show, so no frame event
  // fires.
  playing_ = false;
}

void SpriteAnimator::StopAndResetFrame(std::string_view name, int frame) {
  const SpriteAnimationClip* c = GetClipByName(name);
  if (c && frame >= 0 && frame < static_cast<int>(c->frames.size()))
    SetSprite(c->frames[static_cast<std::size_t>(frame)]);
  playing_ = false;
}

bool SpriteAnimator::IsPlaying(std::string_view name) const {
  return playing_ && current_ && current_->name == name;
}

bool SpriteAnimator::IsPlaying(const SpriteAnimationClip* clip) const {
  // Compares pointers: a clip of the same name from another library does not match. A paused clip
  // still counts as playing.
  return playing_ && current_ == clip;
}

void SpriteAnimator::SetSprite(const SpriteAnimationFrame& frame) {
  BaseSprite* sprite = GetComponent<BaseSprite>();
  if (!sprite) return;
  auto collection = frame.collection.empty() ? sprite->collectionShared()
                                             : SpriteCollectionData::Find(frame.collection);
  if (!collection) {
    Log::Error("Sprite animation frame: no collection '" + frame.collection + "'");
    // The sprite keeps its present picture, and playback goes on.
    return;
  }
  sprite->SetSprite(collection, frame.spriteId);
}

void SpriteAnimator::Reflect(Fields& f) {
  Component::Reflect(f);
  // Just the settings are listed; the playback position is not, and Start begins afresh from them.
  f("library", library_)("defaultClipId", defaultClipId_)("playAutomatically", playAutomatically_);
}

}  // namespace engine
