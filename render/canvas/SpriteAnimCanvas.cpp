/*
 * Puts a sprite animator behind the sprite canvas interface. Awake looks the animator up once, and
 * the other methods pass their work to that pointer after a null check, so a template without an
 * animator still gives a usable canvas. Clip playback, the library and both callbacks live in the
 * animator, while colour and the rest of the sprite state stay with SpriteCanvas.
 */
#include "render/canvas/SpriteAnimCanvas.h"

#include "platform/objects/GameObject.h"

namespace varnos {

void SpriteAnimCanvas::Awake() {
  // The base finds the sprite and subscribes to its changes; the animator is then taken from this
  // same object.
  SpriteCanvas::Awake();
  mAnimator = GetComponent<engine::SpriteAnimator>();
}

bool SpriteAnimCanvas::playAutomatically() const {
  return mAnimator && mAnimator->playAutomatically();
}

void SpriteAnimCanvas::SetPlayAutomatically(bool p) {
  if (mAnimator) mAnimator->SetPlayAutomatically(p);
}

const engine::SpriteAnimation* SpriteAnimCanvas::Library() const {
  return mAnimator ? mAnimator->Library() : nullptr;
}

void SpriteAnimCanvas::SetLibrary(std::shared_ptr<const engine::SpriteAnimation> library) {
  if (mAnimator) mAnimator->SetLibrary(std::move(library));
}

int SpriteAnimCanvas::DefaultClipId() const { return mAnimator ? mAnimator->DefaultClipId() : 0; }

void SpriteAnimCanvas::SetDefaultClipId(int id) {
  if (mAnimator) mAnimator->SetDefaultClipId(id);
}

SpriteAnimCanvas::Completed SpriteAnimCanvas::AnimationCompleted() const {
  // Hands out a copy of the callback, so changing the result does not affect the animator. Without
  // an animator the copy is empty and must be tested before it is called.
  return mAnimator ? mAnimator->AnimationCompleted : nullptr;
}

void SpriteAnimCanvas::SetAnimationCompleted(Completed c) {
  if (mAnimator) mAnimator->AnimationCompleted = std::move(c);
}

SpriteAnimCanvas::EventTriggered SpriteAnimCanvas::AnimationEventTriggered() const {
  return mAnimator ? mAnimator->AnimationEventTriggered : nullptr;
}

void SpriteAnimCanvas::SetAnimationEventTriggered(EventTriggered e) {
  if (mAnimator) mAnimator->AnimationEventTriggered = std::move(e);
}

const engine::SpriteAnimationClip* SpriteAnimCanvas::GetClipByName(
    std::string_view clipName) const {
  return mAnimator ? mAnimator->GetClipByName(clipName) : nullptr;
}

void SpriteAnimCanvas::Play(std::string_view clipName) {
  // Lets callers ask for the same clip repeatedly, for example on every update, without throwing
  // it back to its first frame.
  if (!mAnimator || mAnimator->IsPlaying(clipName)) return;
  mAnimator->Play(clipName);
}

bool SpriteAnimCanvas::Play() {
  if (!mAnimator) return false;
  const engine::SpriteAnimationClip* clip = mAnimator->DefaultClip();
  if (!clip) return false;
  // This setting stays on after the call. Unlike Play by name, there is no check here for a clip
  // that is already playing.
  mAnimator->SetPlayAutomatically(true);
  mAnimator->Play(clip);
  return true;
}

int SpriteAnimCanvas::ClipFrame(std::string_view clipName) const {
  const engine::SpriteAnimationClip* clip = GetClipByName(clipName);
  return clip ? static_cast<int>(clip->frames.size()) : 0;
}

void SpriteAnimCanvas::PlayToFrame(int frame) {
  if (mAnimator) mAnimator->StopAndResetFrame(frame);
}

void SpriteAnimCanvas::PlayToFrame(std::string_view name, int frame) {
  if (mAnimator) mAnimator->StopAndResetFrame(name, frame);
}

void SpriteAnimCanvas::PlayFromFrame(std::string_view name, int frame) {
  if (mAnimator) mAnimator->PlayFromFrame(name, frame);
}

void SpriteAnimCanvas::PlayerToEnd() {
  if (!mAnimator) return;
  // Frames count from 0, so a default clip of 8 frames is stopped on frame 7.
  if (const engine::SpriteAnimationClip* clip = mAnimator->DefaultClip())
    PlayToFrame(static_cast<int>(clip->frames.size()) - 1);
}

void SpriteAnimCanvas::Stop() {
  if (mAnimator) mAnimator->Stop();
}

void SpriteAnimCanvas::Alpha(float alpha) { SpriteCanvas::Alpha(alpha); }

}  // namespace varnos
