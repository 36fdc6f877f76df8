/*
 * Holds a source's settings and passes playback on to the runtime's AudioSystem, which keeps the
 * voices. The volume, mute and loop setters store the value before calling Refresh, because the
 * system reads it back from the source. Only Play and PlayOneShot use Get; the other calls use
 * Find, so they do not create an AudioSystem.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  if (AudioSystem* s = AudioSystem::Find()) s->StopMain(*this);
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // Clamped before the comparison, so 1.5 on a source at 1 changes nothing.
  volume = std::clamp(volume, 0.0f, 1.0f);
  if (volume == volume_) return;
  volume_ = volume;
  Refresh();
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  Refresh();
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  Refresh();
}

void AudioSource::Refresh() const {
  if (AudioSystem* s = AudioSystem::Find()) s->Refresh(*this);
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string("AudioSource.") + what + " on a disabled source of '" +
               gameObject()->name() + "' ignored");
  return false;
}

void AudioSource::Play() {
  // A missing clip returns silently, before CanPlay can warn.
  if (!clip_ || !CanPlay("Play")) return;
  AudioSystem::Get().Start(*this, clip_, false, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  AudioSystem::Get().Start(*this, std::move(clip), true, std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Stop() {
  if (AudioSystem* s = AudioSystem::Find()) s->StopAll(*this);
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = AudioSystem::Find();
  return s && s->IsSounding(*this);
}

// Voices point back at this source without owning it, so all of them are ended here.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Reflect(Fields& f) {
  Component::Reflect(f);
  f("clip", clip_)("volume", volume_)("mute", mute_)("loop", loop_);
}

}  // namespace engine
